#include "platform/xml_doc.h"

#include <pugixml.hpp>

namespace {

pugi::xml_node Node(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

// `node` or the first element among its next siblings.
pugi::xml_node_struct* ElementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node.internal_object();
}

}  // namespace

std::string XmlElement::Name() const { return Node(node_).name(); }

std::string_view XmlElement::NameView() const { return Node(node_).name(); }

// Without processing instructions in the tree (not parsed), every named child
// is an element.
XmlElement XmlElement::Child(const std::string& name) const {
    return XmlElement(Node(node_).child(name.c_str()).internal_object());
}

XmlElement XmlElement::FirstChild() const { return XmlElement(ElementFrom(Node(node_).first_child())); }

XmlElement XmlElement::NextSibling() const { return XmlElement(ElementFrom(Node(node_).next_sibling())); }

std::optional<std::string> XmlElement::Attribute(const char* name) const {
    const auto text = AttributeView(name);
    if (!text) return std::nullopt;
    return std::string(*text);
}

std::optional<std::string_view> XmlElement::AttributeView(const char* name) const {
    pugi::xml_attribute hint(hint_);
    const pugi::xml_attribute attribute = Node(node_).attribute(name, hint);
    hint_ = hint.internal_object();
    if (!attribute) return std::nullopt;
    return attribute.value();
}

XmlElement::XmlAttributeRef XmlElement::RefOf(pugi::xml_attribute_struct* at) {
    const pugi::xml_attribute attribute(at);
    if (!attribute) return {};
    return {at, attribute.name(), attribute.value()};
}

XmlElement::XmlAttributeRef XmlElement::FirstAttribute() const {
    return RefOf(Node(node_).first_attribute().internal_object());
}

XmlElement::XmlAttributeRef XmlElement::NextAttribute(const XmlAttributeRef& attribute) {
    return RefOf(pugi::xml_attribute(attribute.at).next_attribute().internal_object());
}

XmlDoc::XmlDoc() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDoc::~XmlDoc() = default;

// Read as UTF-8, which passes every other byte through as it stands: the GBK
// texts come out as the file holds them.
bool XmlDoc::Load(const std::string& path) {
    const bool loaded = document_->load_file(path.c_str(), pugi::parse_default, pugi::encoding_utf8);
    if (!loaded) document_->reset();
    return loaded;
}

XmlElement XmlDoc::Root() const { return XmlElement(document_->document_element().internal_object()); }
