#pragma once

#include <optional>
#include <string>

#include "standins/server/Exchange.h"

/// The pictures of the poster and the promotions: the resources under "Server/", served as PNG files.
namespace tuppo::standins::pictures {

/// The address of the resource "Server/" + `name`.
std::string Address(const std::string& origin, const std::string& name);
/// Nothing when `path` names no such picture.
std::optional<Outcome> Answer(const std::string& path);

}  // namespace tuppo::standins::pictures
