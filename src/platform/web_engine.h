#pragma once
// The browser engine, a library of its own loaded at the first page only, so
// that a client that shows no page never maps it.
#include <memory>
#include <string>

class QWidget;
class WebView;

class WebEngine {
public:
    // `library`: the absolute path of the engine library.
    explicit WebEngine(std::string library);

    // The engine library's file name, in the program folder.
    static constexpr char LIBRARY_NAME[] = "libmjweb.so";

    // A view filling `host`; null when the library cannot be loaded (said
    // once on the error output).
    std::unique_ptr<WebView> CreateView(QWidget* host);

private:
    std::string library_;
    bool failure_told_ = false;
};
