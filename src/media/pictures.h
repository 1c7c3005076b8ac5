#pragma once
// Where the pictures come from: the program's own resources by default,
// ":/pictures/<id>.gif" (or .jpg, .png) and ":/forms/<Form>_<Control>.png";
// tests point it at a folder laid out the same way. Each resource and each
// window-design picture is decoded once, when first asked for: pictures never
// change while the client runs, and the controls that show one share it, a
// window-design picture down to its pixmaps. The built-in resources are
// decoded once per process, whatever the number of sources on them.
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>
#include <memory>
#include <string>
#include <unordered_map>

class PictureSource {
public:
    explicit PictureSource(QString root = ":");

    // The stored bytes of resource `id`, empty when there is none.
    QByteArray Bytes(int id) const;
    // Resource `id` opened for reading, null when there is none: a reader
    // that needs only the picture's header reads no more.
    std::unique_ptr<QIODevice> Open(int id) const;
    // The picture of a resource holding GIF or JPEG data, recognised by its
    // content; a null picture for anything else.
    QImage Picture(int id);
    // A window-design picture, null when there is none.
    QImage FormPicture(const std::string& form, const std::string& control);

private:
    QString Path(int id) const;
    struct Decoded {
        std::unordered_map<int, QImage> pictures;
        std::unordered_map<std::string, QImage> form_pictures;
    };
    static std::shared_ptr<Decoded> BuiltInDecoded();
    QString root_;
    std::shared_ptr<Decoded> decoded_;
};
