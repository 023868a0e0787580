/*
 * Parses XML with pugixml and copies the tree into XmlElement values that no longer need the
 * document. The parser reports character offsets, so the line breaks are indexed first and each
 * offset is turned into a line by binary search, for elements and parse errors alike.
 */
#include "engine/assets/Xml.h"

#include <pugixml.hpp>

namespace {

class LineFinder {
public:
    LineFinder(const std::string& xml, const std::string& fileName) : start(Where::StartOf(fileName)) {
        for (auto at = xml.find('\n'); at != std::string::npos; at = xml.find('\n', at + 1))
            breaks.push_back(static_cast<std::ptrdiff_t>(at));
    }

    Where At(std::ptrdiff_t offset) const {
        return {start.file, 1 + static_cast<int>(std::ranges::lower_bound(breaks, offset) - breaks.begin())};
    }

private:
    Where start;
    std::vector<std::ptrdiff_t> breaks;
};

XmlElement Convert(pugi::xml_node source, const LineFinder& lines) {
    // The attributes share this place, so in a tag spread over several lines they all point at its
    // start.
    const Where where = lines.At(source.offset_debug());
    XmlElement element{source.name(), Data(Data::Kind::Map, where), source.text().get()};
    for (const pugi::xml_attribute attribute : source.attributes())
        element.attributes.Set(attribute.name(), Data(attribute.value()).At(where));
    for (const pugi::xml_node child : source.children())
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, lines));
    return element;
}

}  // namespace

XmlElement XmlElement::Parse(const std::string& xml, const std::string& fileName) {
    const LineFinder lines(xml, fileName);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw AssetError(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines);
}
