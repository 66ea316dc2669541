#include "engine/base/Json.h"

#include <vector>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace tuppo {
namespace {

// Copying and writing a value recurse, and an ordered object finds its keys by walking them.
constexpr std::size_t kMaxDepth = 64;
constexpr int kMaxMembers = 1024;

void CheckShape(std::string_view text) {
    std::vector<int> memberCounts;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char each = text[i];
        if (inString) {
            if (each == '\\') ++i;
            inString = each != '"';
        } else if (each == '"') {
            inString = true;
        } else if (each == '{' || each == '[') {
            memberCounts.push_back(0);
            if (memberCounts.size() > kMaxDepth) throw JsonError("JSON is nested too deeply");
        } else if (memberCounts.empty()) {
            continue;
        } else if (each == '}' || each == ']') {
            memberCounts.pop_back();
        } else if (each == ':' && ++memberCounts.back() > kMaxMembers) {
            throw JsonError("JSON object has too many members");
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckShape(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold a secret.
        throw JsonError("not valid JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw JsonError("JSON number out of range");
    }
}

std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tuppo
