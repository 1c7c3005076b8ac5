#pragma once
// An XML file read in one pass over its bytes by the rules XmlDoc loads by
// (texts as the file's own bytes, entities resolved, tabs and line ends in
// attribute texts made spaces), keeping only the elements of its first
// levels with their attributes: a reader of a large file of rows takes them
// without a whole tree being built and walked.
//
// It vouches only for what it fully understands. A DOCTYPE, a CDATA section,
// a file that is not well-formed or one it cannot read make Load false, and
// the caller then loads the file with XmlDoc, which decides. Where Load is
// true, XmlDoc would load the same file and find the same elements, names and
// attribute texts.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class XmlScan;

// A kept element of a scan, or no element (false), which answers as having
// nothing. Valid while its scan lives and loads nothing else. The calls are
// those of XmlElement.
class XmlScanElement {
public:
    XmlScanElement() = default;
    explicit operator bool() const { return scan_ != nullptr; }

    std::string_view NameView() const;
    // The first child element named `name`, or no element.
    XmlScanElement Child(std::string_view name) const;
    // The first child element and the next sibling element, in the file's
    // order; no element after the last. An element of the last level kept
    // has no child here, whatever the file holds.
    XmlScanElement FirstChild() const;
    XmlScanElement NextSibling() const;
    // Calls `take(name, text)` for each attribute in the file's order, as
    // XmlElement::EachAttribute does: the name null-terminated, the text a
    // view that ends where a null character in it does.
    template <typename Take>
    void EachAttribute(Take&& take) const;

private:
    friend class XmlScan;
    XmlScanElement(const XmlScan* scan, uint32_t node) : scan_(node ? scan : nullptr), node_(node) {}
    const XmlScan* scan_ = nullptr;
    uint32_t node_ = 0;
};

class XmlScan {
public:
    // Reads `path` and checks the whole of it, keeping the elements of levels
    // 1 (the root) to `levels`; the elements below are checked, not kept.
    // False, and nothing kept, where XmlDoc must decide. Forgets what was
    // loaded before either way, but keeps its storage: a scan kept for the
    // next file reads one no larger into memory already in use.
    bool Load(const std::string& path, int levels);
    // The document's root element, or no element.
    XmlScanElement Root() const { return XmlScanElement(this, nodes_.empty() ? 0 : nodes_[0].first_child); }

    // An element kept; node 0 is the document, and a last node ends the
    // attributes of the one before. Names and texts are null-terminated in
    // place in the file's bytes, found by their offsets there; an element's
    // attributes run from its first to the next node's first; 0 links to
    // nothing.
    struct Node {
        uint32_t name;
        uint32_t name_size;
        uint32_t first_attribute;
        uint32_t first_child;
        uint32_t next_sibling;
    };
    struct Attribute {
        uint32_t name;
        uint32_t text;
        uint32_t text_size;
    };

private:
    friend class XmlScanElement;
    // The file's bytes and a null byte, in a buffer of `capacity_`.
    std::unique_ptr<char[]> bytes_;
    size_t capacity_ = 0;
    std::vector<Node> nodes_;
    std::vector<Attribute> attributes_;
};

inline std::string_view XmlScanElement::NameView() const {
    if (!scan_) return {};
    const XmlScan::Node& node = scan_->nodes_[node_];
    return {scan_->bytes_.get() + node.name, node.name_size};
}

inline XmlScanElement XmlScanElement::Child(std::string_view name) const {
    for (XmlScanElement child = FirstChild(); child; child = child.NextSibling())
        if (child.NameView() == name) return child;
    return {};
}

inline XmlScanElement XmlScanElement::FirstChild() const {
    if (!scan_) return {};
    return XmlScanElement(scan_, scan_->nodes_[node_].first_child);
}

inline XmlScanElement XmlScanElement::NextSibling() const {
    if (!scan_) return {};
    return XmlScanElement(scan_, scan_->nodes_[node_].next_sibling);
}

template <typename Take>
void XmlScanElement::EachAttribute(Take&& take) const {
    if (!scan_) return;
    const char* bytes = scan_->bytes_.get();
    const uint32_t end = scan_->nodes_[node_ + 1].first_attribute;
    for (uint32_t i = scan_->nodes_[node_].first_attribute; i < end; ++i)
        take(bytes + scan_->attributes_[i].name,
             std::string_view(bytes + scan_->attributes_[i].text, scan_->attributes_[i].text_size));
}
