/*
 * Builds exact, typed and line-wise access on a stream's partial Read and Write, and supplies the
 * memory and file streams beneath. Typed calls go through ReadLe and WriteLe to ReadBytes and
 * WriteBytes, which loop until all bytes have moved and throw when a step moves none. Memory
 * streams and a reading FileStream work on bytes held in a vector, while DiskStream reads through
 * stdio. A writing FileStream fills a temporary file that only Close puts in the target's place,
 * so a writer must call Close before letting the stream go.
 */
#include "platform/Stream.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/Exceptions.h"
#include "platform/Files.h"

namespace platform {

namespace {

[[noreturn]] void ReadError() { throw TException(u"Error reading from stream"); }

// The width may be at most 4, the size of the buffer. The lowest byte comes first whatever the
// machine's own order: the bytes 34 12 at width 2 give 0x1234, or 4660.
uint32_t ReadLe(Stream& stream, std::size_t width) {
    uint8_t bytes[4] = {};
    stream.ReadBytes(bytes, width);
    uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return value;
}

// Reading and seeking in bytes held in memory, for the streams that do.
std::size_t ReadHeld(const std::vector<uint8_t>& data, std::size_t& pos, void* buffer, std::size_t count) {
    // A position at or past the end leaves 0; a plain subtraction of unsigned numbers could wrap
    // round to a huge count.
    const std::size_t left = pos < data.size() ? data.size() - pos : 0;
    const std::size_t n = count < left ? count : left;
    if (n > 0) std::memcpy(buffer, data.data() + pos, n);
    pos += n;
    return n;
}

bool SeekHeld(const std::vector<uint8_t>& data, std::size_t& pos, long long to) {
    // The end itself is a valid place: in 10 bytes, a seek to 10 succeeds and the next read gives
    // 0, while 11 fails and leaves the position as it was.
    if (to < 0 || to > static_cast<long long>(data.size())) return false;
    pos = static_cast<std::size_t>(to);
    return true;
}

void WriteLe(Stream& stream, uint32_t value, std::size_t width) {
    uint8_t bytes[4];
    // Bits above the width fall away: 0x12345 at width 2 writes the bytes 45 23.
    for (std::size_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    stream.WriteBytes(bytes, width);
}

}  // namespace

// --- Stream ---------------------------------------------------------------

void Stream::ReadBytes(void* buffer, std::size_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    while (count > 0) {
        std::size_t n = Read(out, count);
        // Nothing is rolled back: bytes read before the data ended stay in the buffer, and the
        // stream stays past them.
        if (n == 0) ReadError();
        out += n;
        count -= n;
    }
}

std::vector<uint8_t> Stream::ReadBytes(std::size_t count) {
    // Never trust a count from a file with a huge allocation up front.
    std::vector<uint8_t> bytes;
    uint8_t chunk[4096];
    while (count > 0) {
        // A count of 10000 is read as 4096, 4096 and 1808, so when the data ends early the
        // exception comes before memory for the rest is taken.
        std::size_t n = count < sizeof chunk ? count : sizeof chunk;
        ReadBytes(chunk, n);
        bytes.insert(bytes.end(), chunk, chunk + n);
        count -= n;
    }
    return bytes;
}

// Reads and discards instead of seeking, so it also works on a stream that cannot seek, such as
// SocketStream, and throws when the data ends first.
void Stream::SkipBytes(std::size_t count) {
    uint8_t chunk[4096];
    while (count > 0) {
        std::size_t n = count < sizeof chunk ? count : sizeof chunk;
        ReadBytes(chunk, n);
        count -= n;
    }
}

void Stream::WriteBytes(const void* buffer, std::size_t count) {
    const auto* in = static_cast<const uint8_t*>(buffer);
    while (count > 0) {
        std::size_t n = Write(in, count);
        if (n == 0) FailWrite();
        in += n;
        count -= n;
    }
}

int Stream::ReadByte() { return static_cast<int>(ReadLe(*this, 1)); }
int Stream::ReadShort() { return static_cast<int>(ReadLe(*this, 2)); }
// The cast restores the sign: the bytes FF FF FF FF give -1, while ReadShort turns FF FF into
// 65535.
int Stream::ReadInt() { return static_cast<int32_t>(ReadLe(*this, 4)); }
float Stream::ReadFloat() { return std::bit_cast<float>(ReadLe(*this, 4)); }

void Stream::WriteByte(int value) { WriteLe(*this, static_cast<uint32_t>(value), 1); }
void Stream::WriteShort(int value) { WriteLe(*this, static_cast<uint32_t>(value), 2); }
void Stream::WriteInt(int value) { WriteLe(*this, static_cast<uint32_t>(value), 4); }
void Stream::WriteFloat(float value) { WriteLe(*this, std::bit_cast<uint32_t>(value), 4); }

std::string Stream::ReadLine() {
    std::string line;
    uint8_t c;
    // The end of the data ends the line as well, without an error. An empty result can thus be an
    // empty line or the end, and the string alone does not tell which.
    while (Read(&c, 1) == 1) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            break;
        }
        line += static_cast<char>(c);
    }
    return line;
}

void Stream::WriteLine(const std::string& bytes) {
    WriteBytes(bytes.data(), bytes.size());
    WriteBytes("\r\n", 2);
}

void Stream::FailWrite() const { throw TException(u"Error writing to stream"); }

// --- MemoryStream ---------------------------------------------------------

std::size_t MemoryStream::Read(void* buffer, std::size_t count) { return ReadHeld(data_, pos_, buffer, count); }

std::size_t MemoryStream::Write(const void* buffer, std::size_t count) {
    // Grows only by what reaches past the end: with 10 bytes held and the position at 8, writing 4
    // overwrites two and makes the size 12.
    if (pos_ + count > data_.size()) data_.resize(pos_ + count);
    if (count > 0) std::memcpy(data_.data() + pos_, buffer, count);
    pos_ += count;
    return count;
}

bool MemoryStream::Seek(long long pos) { return SeekHeld(data_, pos_, pos); }

// --- SharedBytesStream ---------------------------------------------------

SharedBytesStream::SharedBytesStream(std::shared_ptr<const std::vector<uint8_t>> bytes)
    : bytes_(bytes ? std::move(bytes) : std::make_shared<const std::vector<uint8_t>>()) {}

// The pointer is never null here, since the constructor puts an empty vector in the place of a
// null one.
std::size_t SharedBytesStream::Read(void* buffer, std::size_t count) { return ReadHeld(*bytes_, pos_, buffer, count); }

bool SharedBytesStream::Seek(long long pos) { return SeekHeld(*bytes_, pos_, pos); }

// --- DiskStream -----------------------------------------------------------

std::unique_ptr<DiskStream> DiskStream::Open(const std::string& path) {
    // Anything but a regular file (a pipe, a device) could block a read
    // for ever or never end.
    if (FileType(path) != FILETYPE_FILE) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return nullptr;
    // Stays -1 when the seek to the end fails, so the check below catches that as well as a failed
    // ftello. The size is taken once and not updated if the file grows later.
    long long size = -1;
    if (std::fseek(file, 0, SEEK_END) == 0) size = ::ftello(file);
    if (size < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<DiskStream>(Key{}, file, size);
}

DiskStream::~DiskStream() { std::fclose(file_); }

std::size_t DiskStream::Read(void* buffer, std::size_t count) {
    const std::size_t n = count > 0 ? std::fread(buffer, 1, count, file_) : 0;
    pos_ += static_cast<long long>(n);
    return n;
}

bool DiskStream::Seek(long long pos) {
    // The position changes only after the file has really moved, so a failed seek leaves pos_ as
    // it was.
    if (pos < 0 || pos > size_ || ::fseeko(file_, static_cast<off_t>(pos), SEEK_SET) != 0) return false;
    pos_ = pos;
    return true;
}

// --- FileStream -----------------------------------------------------------

std::unique_ptr<FileStream> FileStream::OpenRead(const std::string& path) {
    auto bytes = ReadWholeFile(path);
    if (!bytes) return nullptr;
    auto stream = std::make_unique<FileStream>(Key{});
    stream->path_ = path;
    stream->memory_ = MemoryStream(std::move(*bytes));
    return stream;
}

std::unique_ptr<FileStream> FileStream::OpenWrite(const std::string& path, int* error) {
    std::string temp;
    const int fd = CreateTemporaryBeside(path, temp);
    if (fd < 0) {
        if (error) *error = errno;
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        // The error number is taken before the cleanup calls, which may overwrite it.
        if (error) *error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return nullptr;
    }
    auto stream = std::make_unique<FileStream>(Key{});
    stream->writing_ = true;
    stream->path_ = path;
    stream->tempPath_ = std::move(temp);
    stream->file_ = file;
    return stream;
}

// Close clears file_, so a finished stream has nothing left to discard, and a read stream never
// sets it.
FileStream::~FileStream() {
    // Never finished: the target keeps its old contents.
    if (file_) {
        std::fclose(file_);
        ::unlink(tempPath_.c_str());
    }
}

std::size_t FileStream::Read(void* buffer, std::size_t count) {
    if (writing_) return 0;
    return memory_.Read(buffer, count);
}

std::size_t FileStream::Write(const void* buffer, std::size_t count) {
    // After one failure nothing more is written, so error_ keeps the first reason and no later
    // bytes land behind a gap.
    if (!file_ || error_ != 0) return 0;
    errno = 0;
    std::size_t n = std::fwrite(buffer, 1, count, file_);
    // errno was cleared before the write so that an old value is not taken for this failure. EIO
    // fills in when no reason was given, because an error_ of 0 would let Close rename a short
    // file into place.
    if (n < count) error_ = errno != 0 ? errno : EIO;
    writePos_ += static_cast<long long>(n);
    // Rewriting earlier bytes does not shrink the size: after 100 bytes, a seek to 4 and a write
    // of 4 leave the position at 8 and the size at 100.
    if (writePos_ > writeSize_) writeSize_ = writePos_;
    return n;
}

long long FileStream::Pos() const { return writing_ ? writePos_ : memory_.Pos(); }
long long FileStream::Size() const { return writing_ ? writeSize_ : memory_.Size(); }

bool FileStream::Seek(long long pos) {
    if (!writing_) return memory_.Seek(pos);
    if (!file_ || pos < 0 || pos > writeSize_) return false;
    if (std::fseek(file_, static_cast<long>(pos), SEEK_SET) != 0) return false;
    writePos_ = pos;
    return true;
}

void FileStream::Close() {
    if (!file_) return;
    std::FILE* file = file_;
    // Cleared before any step can fail, so neither a second Close nor the destructor closes the
    // file again.
    file_ = nullptr;
    // A full disk often shows only at the flush, so every step is checked
    // before the new file may replace the old one; the first that fails
    // says why.
    if (std::fflush(file) != 0 && error_ == 0) error_ = errno;
    // The sync must follow the flush: bytes still in stdio's buffer are unknown to the system and
    // would not reach the disk.
    if (::fsync(::fileno(file)) != 0 && error_ == 0) error_ = errno;
    if (std::fclose(file) != 0 && error_ == 0) error_ = errno;
    if (error_ != 0) {
        ::unlink(tempPath_.c_str());
        FailWrite();
    }
    if (!RenameIntoPlace(tempPath_, path_, &error_)) FailWrite();
}

void FileStream::FailWrite() const {
    // A read stream has no target or error number to name, so it throws the plain message of the
    // base class.
    if (!writing_) Stream::FailWrite();
    throw TFileWriteError(FromUtf8(path_), ErrorText(error_ != 0 ? error_ : EIO));
}

}  // namespace platform
