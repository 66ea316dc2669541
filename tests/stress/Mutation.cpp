/*
 * Puts faults into a text at the depth where they do most. Mutate parses it as JSON and
 * MutateValue walks down at random to the value to change. A string that itself holds a document
 * goes through MutateDocument back to Mutate, so the walk goes on inside it, through gzip as well.
 * What does not parse has its bytes changed instead. Every choice comes from the given Chance, so
 * equal seeds give equal faults.
 */
#include "stress/Mutation.h"

#include <cstdint>

#include "core/GameController.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo {
namespace {

using namespace std::string_literals;

/// How Base64 spells the first bytes of gzip.
constexpr std::string_view kCompressedStart = "H4sI";

// Parsing keeps each number's kind: 0.5 is a double, and 18446744073709551615 fits only an
// unsigned 64-bit integer.
Json EdgeNumber(Chance& chance) {
    static const Json numbers =
        Json::parse(R"([0, -1, 1, 2, 3, 4, 7, 33, 34, 41, 100, 999, 1000, 65536, 0.5, 1e300,
        2147483647, -2147483648, 2147483648, 253402300800000, 9223372036854775807, -9223372036854775808,
        18446744073709551615])");
    return chance.Among(numbers);
}

// Works on bytes, so it may split a UTF-8 character. With "abcdef" and position 4, case 0 leaves
// "abcd", and case 3 with length 3 repeats "cde" from index 2 and gives "abcdcdeef".
std::string MutateBytes(std::string text, Chance& chance) {
    const std::size_t at = chance.Next(static_cast<int>(text.size()));
    switch (chance.Next(5)) {
        case 0: return text.substr(0, at);
        case 1: return text.erase(at, chance.Next(1, 9));
        case 2: return text.insert(at, HostileText(chance));
        case 3: return text.insert(at, text.substr(at / 2, chance.Next(1, 40)));
        default: return text.replace(at, 1, 1, static_cast<char>(chance.Next(256)));
    }
}

bool HoldsDocument(const Json& value) {
    if (!value.is_string()) return false;
    const auto& text = value.get_ref<const std::string&>();
    return text.starts_with("{\"") || text.starts_with(kCompressedStart);
}

std::string MutateDocument(const std::string& text, Chance& chance) {
    using namespace standins::server_crypto;
    if (!text.starts_with(kCompressedStart)) return Mutate(text, chance);
    try {
        // Mostly the fault goes in under the compression, so that unpacking still works and the
        // reader of the content meets it.
        if (chance.Percent(80))
            return ToBase64(Gzip(Mutate(GameController::GZipDecompressString(text), chance)));
    } catch (const std::runtime_error&) {
        // An earlier fault has spoilt it already.
    }
    // Here the compressed bytes are hit. Where the Base64 no longer decodes, the text's own bytes
    // are taken.
    return ToBase64(MutateBytes(FromBase64(text).value_or(text), chance));
}

// Needs a container that is not empty. Of 100 calls on an object, about 42 drop a member, 18 move
// it to another key and 40 copy it to a second key; on an array, 60 drop an element and 40 repeat
// it at the end.
void MutateMembers(Json& container, Chance& chance) {
    const auto member = std::next(container.begin(), chance.Next(static_cast<int>(container.size())));
    // Copied first, because erasing the member ends its life.
    const Json copy = *member;
    if (chance.Percent(60)) {
        container.erase(member);
        if (container.is_array() || chance.Percent(70)) return;
    }
    if (container.is_object()) {
        container[chance.Percent(50) ? HostileText(chance) : EdgeNumber(chance).dump()] = copy;
    } else {
        // Only a small element is repeated 60 times, which keeps the growth to some 30,000
        // characters.
        container.insert(container.end(), chance.Percent(80) || JsonText(copy).size() > 500 ? 1 : 60, copy);
    }
}

void MutateValue(Json& value, Chance& chance) {
    static const Json otherKinds =
        Json::parse(R"([null, null, true, "", "x", 0, [], {}, [null], [[]], [{}]])");
    const bool hasMembers = value.is_structured() && !value.empty();
    if (hasMembers && chance.Percent(85)) {
        // The substance of a reply is in its nested members, not in its code and time.
        const auto pick = [&] {
            return std::next(value.begin(), chance.Next(static_cast<int>(value.size())));
        };
        auto member = pick();
        // Draws up to twice more while it has a plain value. With one nested member among four,
        // that finds it 37 times in 64 instead of once in four.
        for (int i = 0; i < 2 && !member->is_structured() && !HoldsDocument(*member); ++i) member = pick();
        MutateValue(*member, chance);
    } else if (HoldsDocument(value)) {
        value = MutateDocument(value, chance);
    } else if (chance.Percent(20) || value.is_null() || (value.is_structured() && !hasMembers)) {
        // Null and empty containers always end here, as they have nothing inside to change.
        value = chance.Among(otherKinds);
    } else if (hasMembers) {
        MutateMembers(value, chance);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = chance.Percent(40)   ? EdgeNumber(chance).dump()
                : chance.Percent(60) ? HostileText(chance)
                                     : MutateBytes(value, chance);
    } else {
        // The bound keeps the conversion to 64 bits and the sum in range. A nudge drops the
        // fraction: 2.5 and 3 make 5.
        const bool nudges = std::abs(value.get<double>()) < 1e15 && chance.Percent(30);
        value = nudges ? Json(value.get<std::int64_t>() + chance.Next(-8, 9)) : EdgeNumber(chance);
    }
}

}  // namespace

std::string HostileText(Chance& chance) {
    // The s suffix keeps the zero byte and what follows it; a plain literal would end at "a".
    static const std::string texts[] = {
        "",
        " \t\r\n",
        "a\0b"s,
        "{0}{}{[count]}%s%n",
        "<color=#FF0000><color=</color>",
        "\"'\\;--,:|",
        "../../Textures/CardIcon/card0",
        "file:///etc/passwd",
        "\xC3\x28\xF0\x9F\xED\xA0\x80\xFF",
        "\u202Eשלום مرحبا\u202C",
        "👨‍👩‍👧‍👦🇰🇷한글ที่นี่\u0E49\u0E49\u0301\u200B\uFFFF",
        "9999-99-99 99:99:99",
        std::string(3000, 'W'),
        std::string(3000, '[')};
    return chance.Among(texts);
}

std::string Mutate(const std::string& text, Chance& chance) {
    if (chance.Percent(10)) return MutateBytes(text, chance);
    try {
        Json json = ParseJson(text);
        // Makes at least one fault, and 1.8 on average; a later one may hit what an earlier one
        // left.
        do {
            MutateValue(json, chance);
        } while (chance.Percent(45));
        return JsonText(json);
    } catch (const JsonError&) {
        return MutateBytes(text, chance);
    }
}

}  // namespace tuppo
