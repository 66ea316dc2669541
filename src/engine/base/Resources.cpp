/*
 * Looks resource paths up in an index read from index.json on first use, then reads the file that
 * the entry names. Find, Read and List share that one index, which does not change once loaded, so
 * lookups need no lock.
 */
#include "engine/base/Resources.h"

#include <map>

#include "engine/base/Files.h"

namespace tuppo {
namespace {

using Index = std::map<std::string, ResourceEntry, std::less<>>;

const std::filesystem::path& Folder() {
    static const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return folder;
}

Index ReadIndex() {
    const auto text = ReadFile(Folder() / "index.json");
    if (!text) throw std::runtime_error("the game's assets are missing from " + Folder().string());
    // Not ParseJson: the index is our own, and wider than what is accepted from outside.
    return FromJson<Index>(Json::parse(*text));
}

const Index& TheIndex() {
    // Initialised once even if several threads arrive together. If ReadIndex throws, the static
    // stays unset and the next call tries again.
    static const Index index = ReadIndex();
    return index;
}

}  // namespace

const ResourceEntry* Resources::Find(std::string_view path) {
    const auto found = TheIndex().find(path);
    // Points into the index itself, so the caller must not free it.
    return found == TheIndex().end() ? nullptr : &found->second;
}

std::optional<std::string> Resources::Read(std::string_view path) {
    const ResourceEntry* entry = Find(path);
    return entry ? ReadFile(Folder() / entry->file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view prefix) {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : TheIndex()) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

}  // namespace tuppo
