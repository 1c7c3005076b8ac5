#include "platform/save_file.h"

#include <QSaveFile>
#include <csignal>

namespace save_file {

// QSaveFile::commit() flushes its buffer, and may rename the short file over
// the old one when that flush fails (a full disk): every write and the flush
// are checked first, and the temporary file is dropped unless all went in.
std::string SaveWhole(const QString& path, std::string_view bytes) {
    QSaveFile file(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.flush() &&
        file.error() == QFileDevice::NoError && file.commit())
        return {};
    const std::string error = file.errorString().toStdString();
    file.cancelWriting();
    return error.empty() ? "not saved" : error;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace save_file
