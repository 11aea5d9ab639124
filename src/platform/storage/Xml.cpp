/*
 * Parses XML text with pugixml and copies its elements recursively into a tree that owns its
 * strings, so nothing refers to the parser's document afterwards. Lookups scan in document order
 * and give the first match.
 */
#include "platform/storage/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

namespace {

constexpr int deepestNesting = 64;

bool copyElement(pugi::xml_node from, XmlElement& to, int depth) {
    // The root has depth 0, so 65 levels pass and a 66th fails the whole parse.
    if (depth > deepestNesting) return false;
    to.name = from.name();
    for (const pugi::xml_attribute attribute : from.attributes())
        to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node node : from.children())
        if (node.type() == pugi::node_element && !copyElement(node, to.children.emplace_back(), depth + 1))
            return false;
    return true;
}

}  // namespace

std::optional<XmlElement> XmlElement::parse(std::string_view text) {
    pugi::xml_document document;
    XmlElement root;
    if (!document.load_buffer(text.data(), text.size()) || !copyElement(document.document_element(), root, 0))
        return std::nullopt;
    return root;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    // Points into `children`, so it is valid only while that vector stays unchanged.
    return found == children.end() ? nullptr : &*found;
}

std::optional<std::string> XmlElement::attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return value;
    return std::nullopt;
}
