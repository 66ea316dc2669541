/*
 * Packs and unpacks gzip streams in memory with zlib. Packing reserves the worst-case size and
 * finishes in one call, while unpacking goes chunk by chunk because the final size is unknown and
 * has a limit. In both, a guard frees zlib's state on every way out once it has been set up.
 */
#include "engine/codec/Gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace tuppo {
namespace {

// Adding 16 to the window size is how zlib is told to expect the gzip framing.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr std::size_t kChunkBytes = 1024;

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream state{};
    if (deflateInit2(&state, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, MAX_MEM_LEVEL,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw CodecError("cannot start to deflate");
    // Created only after the set-up has succeeded, as there is nothing to free before that.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> release(&state, deflateEnd);

    // The bound is for the whole input at once, which a single Z_FINISH then always completes.
    std::string stream(deflateBound(&state, static_cast<uLong>(bytes.size())), '\0');
    state.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    state.avail_in = static_cast<uInt>(bytes.size());
    state.next_out = reinterpret_cast<Bytef*>(stream.data());
    state.avail_out = static_cast<uInt>(stream.size());
    if (deflate(&state, Z_FINISH) != Z_STREAM_END) throw CodecError("cannot deflate");
    stream.resize(state.total_out);
    return stream;
}

std::string Gunzip(std::string_view stream, std::size_t maxBytes) {
    z_stream state{};
    state.next_in = reinterpret_cast<const Bytef*>(stream.data());
    state.avail_in = static_cast<uInt>(stream.size());
    if (inflateInit2(&state, kGzipWindowBits) != Z_OK) throw CodecError("cannot start to inflate");
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&state, inflateEnd);

    std::string bytes;
    std::array<char, kChunkBytes> chunk;
    // Reading stops at the end of the first gzip stream; bytes that follow it are ignored.
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = reinterpret_cast<Bytef*>(chunk.data());
        state.avail_out = chunk.size();
        status = inflate(&state, Z_NO_FLUSH);
        // When the input runs out before the end of the stream, inflate can make no progress and
        // reports Z_BUF_ERROR, so a cut-off stream ends here instead of looping for ever.
        if (status != Z_OK && status != Z_STREAM_END)
            throw CodecError("the gzip stream is damaged or cut off");
        // Checked before the append, so the result never grows past the limit. With a limit of
        // 1500, the second full chunk brings the total to 2048 and throws while 1024 bytes are
        // held.
        if (state.total_out > maxBytes) throw CodecError("the gzip stream inflates too far");
        bytes.append(chunk.data(), chunk.size() - state.avail_out);
    }
    return bytes;
}

}  // namespace tuppo
