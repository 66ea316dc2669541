#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Record.h"

namespace tuppo {

/// One line of the index that the build writes.
struct ResourceEntry {
    std::string file;
    /// Pictures only: width and height in canvas units.
    std::vector<float> size;
    /// Stretchable pictures only: the left, top, right and bottom borders.
    std::vector<float> slice;
    RECORD_FIELDS(file, size, slice)
};

/// The packaged resources, found in `assets` beside the program's folder. Any thread.
///
/// A resource path is a key into the index and never reaches the file system, so text from a server
/// cannot name a file. The first use throws when there is no index.
class Resources {
public:
    /// Null for an unknown path.
    static const ResourceEntry* Find(std::string_view path);
    /// The resource's bytes (PNG for a picture); nothing for an unknown path.
    static std::optional<std::string> Read(std::string_view path);
    /// All paths that begin with `prefix`, sorted.
    static std::vector<std::string> List(std::string_view prefix = "");
};

}  // namespace tuppo
