#pragma once
// An XML file read in the shape the game expects of its XML document: load a
// file, its root element, a child element by name, an attribute by name.
// Texts are the file's own bytes (the game's files are GBK), never converted.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
struct xml_attribute_struct;
struct xml_node_struct;
class xml_document;
}  // namespace pugi

// An element of a loaded XmlDoc, or no element (false). Valid while its
// document lives and loads nothing else.
class XmlElement {
public:
    XmlElement() = default;
    explicit operator bool() const { return node_ != nullptr; }

    std::string Name() const;
    // The name as the document holds it, valid as long as the element.
    std::string_view NameView() const;
    // The first child element named `name` (names are case-sensitive), or no
    // element. It walks the children from the first: a reader of many rows
    // walks them once with FirstChild and NextSibling instead.
    XmlElement Child(const std::string& name) const;
    // The first child element and the next sibling element, in the file's
    // order; no element after the last.
    XmlElement FirstChild() const;
    XmlElement NextSibling() const;
    // The text of the attribute named `name`, with its entities resolved;
    // nothing when the element (or this no-element) has no such attribute.
    // Attributes asked for in the file's order are found at once.
    std::optional<std::string> Attribute(const char* name) const;
    // The same text in place, valid as long as the element.
    std::optional<std::string_view> AttributeView(const char* name) const;
    // Calls `take(name, text)` for each attribute in the file's order, the
    // name null-terminated and in place, the text as AttributeView gives it:
    // a reader of many fields walks them once instead of looking each up by
    // name.
    template <typename Take>
    void EachAttribute(Take&& take) const {
        for (XmlAttributeRef a = FirstAttribute(); a.at; a = NextAttribute(a)) take(a.name, std::string_view(a.text));
    }

private:
    friend class XmlDoc;
    struct XmlAttributeRef {
        pugi::xml_attribute_struct* at = nullptr;
        const char* name = nullptr;
        const char* text = nullptr;
    };
    XmlAttributeRef FirstAttribute() const;
    static XmlAttributeRef NextAttribute(const XmlAttributeRef& attribute);
    static XmlAttributeRef RefOf(pugi::xml_attribute_struct* attribute);
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}
    pugi::xml_node_struct* node_ = nullptr;
    // Where the last attribute was found: the next search starts there.
    mutable pugi::xml_attribute_struct* hint_ = nullptr;
};

class XmlDoc {
public:
    XmlDoc();
    ~XmlDoc();
    XmlDoc(const XmlDoc&) = delete;
    XmlDoc& operator=(const XmlDoc&) = delete;

    // Reads `path`; false, and no root, for a missing file or one that is not
    // well-formed XML. Forgets what was loaded before either way.
    bool Load(const std::string& path);
    // The document's root element, or no element.
    XmlElement Root() const;

private:
    std::unique_ptr<pugi::xml_document> document_;
};
