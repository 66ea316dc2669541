/*
 * Percent-encodes names and values with libcurl and joins them into one line of form data.
 */
#include "engine/net/Form.h"

#include <curl/curl.h>

#include <memory>

namespace tuppo {
namespace {

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

}  // namespace

std::string EncodeForm(const Form& form) {
    std::string text;
    // Each field adds at least its "=", so an empty `text` means the first field, even when names
    // and values are empty.
    for (const auto& [name, value] : form)
        text += (text.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return text;
}

}  // namespace tuppo
