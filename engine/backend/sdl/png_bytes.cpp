#include "png_bytes.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "worker_pool.h"

namespace eng {

namespace {

// About a quarter of a megabyte of rows a strip: enough for deflate to find its matches, small enough to
// share a frame among a few threads.
constexpr size_t kStripBytes = size_t(1) << 18;
// The quickest level: a shot's file comes out about a tenth larger than at level 3, in much less time.
constexpr int kLevel = 1;

struct Strip {
  std::unique_ptr<Bytef[]> deflated;
  size_t size = 0;
  uLong adler = 0;
  size_t rawBytes = 0;
  bool done = false;
};

// The rows [first, end) with their filter bytes, deflated as a run of the stream that ends it only when
// `last`; byte-aligned otherwise, so the runs join end to end. The rows go in one at a time through one small
// buffer: fresh memory is dear (a page fault for each page), and deflate keeps its own window.
void deflateStrip(int first, int end, bool last, size_t stride, const RgbaRow& row, Strip& out) {
  z_stream z{};
  if (deflateInit2(&z, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  out.rawBytes = stride * size_t(end - first);
  // Room for what cannot be compressed and the flush's empty block; only what is written is touched.
  const uLong room = deflateBound(&z, out.rawBytes) + 16;
  out.deflated.reset(new Bytef[room]);
  z.next_out = out.deflated.get();
  z.avail_out = static_cast<uInt>(room);
  std::vector<uint8_t> line(stride, 0);  // starts with the filter byte: none
  out.adler = adler32_z(0, nullptr, 0);
  bool done = true;
  for (int y = first; y < end && done; ++y) {
    row(y, line.data() + 1);
    out.adler = libdeflate_adler32(static_cast<uint32_t>(out.adler), line.data(), stride);
    z.next_in = line.data();
    z.avail_in = static_cast<uInt>(stride);
    const bool finishes = last && y + 1 == end;
    const int status = deflate(&z, finishes ? Z_FINISH : y + 1 == end ? Z_SYNC_FLUSH : Z_NO_FLUSH);
    done = z.avail_in == 0 && (finishes ? status == Z_STREAM_END : status == Z_OK && z.avail_out > 0);
  }
  out.size = room - z.avail_out;
  out.done = done;
  deflateEnd(&z);
}

void putBe32(std::string& to, uint32_t v) {
  const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  to.append(bytes, 4);
}

void putChunk(std::string& to, const char* type, std::string_view data) {
  putBe32(to, static_cast<uint32_t>(data.size()));
  const size_t start = to.size();
  to.append(type, 4);
  to += data;
  putBe32(to, libdeflate_crc32(0, to.data() + start, to.size() - start));
}

}  // namespace

std::optional<std::string> pngBytes(int width, int height, const RgbaRow& row, WorkerPool& pool, std::string& why) {
  if (width <= 0 || height <= 0) {
    why = "the picture is empty";
    return std::nullopt;
  }
  const size_t stride = size_t(width) * 4 + 1;
  const int rowsPerStrip = static_cast<int>(std::max<size_t>(1, kStripBytes / stride));
  const int strips = (height + rowsPerStrip - 1) / rowsPerStrip;
  std::vector<Strip> parts(static_cast<size_t>(strips));
  pool.run(strips, [&](int s) {
    const int first = s * rowsPerStrip;
    deflateStrip(first, std::min(height, first + rowsPerStrip), s + 1 == strips, stride, row, parts[size_t(s)]);
  });

  // The zlib stream: its header (a 32 KiB window, the fastest level), the runs, the Adler-32 of all rows.
  std::string stream("\x78\x01", 2);
  uLong adler = adler32_z(0, nullptr, 0);
  for (const Strip& part : parts) {
    if (!part.done) {
      why = "the picture cannot be compressed";
      return std::nullopt;
    }
    stream.append(reinterpret_cast<const char*>(part.deflated.get()), part.size);
    adler = adler32_combine(adler, part.adler, static_cast<z_off_t>(part.rawBytes));
  }
  putBe32(stream, static_cast<uint32_t>(adler));

  std::string header;
  putBe32(header, static_cast<uint32_t>(width));
  putBe32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, standard filters, not interlaced
  std::string file("\x89PNG\r\n\x1a\n", 8);
  putChunk(file, "IHDR", header);
  // A chunk holds less than 2 GiB.
  constexpr size_t kChunkBytes = size_t(1) << 30;
  file.reserve(file.size() + stream.size() + 12 * (stream.size() / kChunkBytes + 1) + 12);
  for (size_t at = 0; at < stream.size(); at += kChunkBytes)
    putChunk(file, "IDAT", std::string_view(stream).substr(at, kChunkBytes));
  putChunk(file, "IEND", "");
  return file;
}

}  // namespace eng
