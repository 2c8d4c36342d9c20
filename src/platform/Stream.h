#pragma once
// Byte streams with little-endian integer and float reads and writes.
// Exact reads throw TException("Error reading from stream") when the data
// ends first; failed writes throw TException("Error writing to stream"),
// a file stream's a TFileWriteError that also names the file and why.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/String.h"

namespace platform {

class Stream {
public:
    virtual ~Stream() = default;
    // Partial read/write: the number of bytes moved.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t count) = 0;
    virtual long long Pos() const = 0;
    virtual long long Size() const = 0;
    virtual bool Seek(long long pos) = 0;
    bool Eof() const { return Pos() >= Size(); }

    void ReadBytes(void* buffer, std::size_t count);   // exact
    std::vector<uint8_t> ReadBytes(std::size_t count);
    void SkipBytes(std::size_t count);
    void WriteBytes(const void* buffer, std::size_t count);  // exact

    int ReadByte();
    int ReadShort();   // unsigned 16-bit
    int ReadInt();     // signed 32-bit
    float ReadFloat();
    void WriteByte(int value);
    void WriteShort(int value);
    void WriteInt(int value);
    void WriteFloat(float value);

    // Reads up to LF, drops a CR before it; one byte per character.
    std::string ReadLine();
    // Writes the bytes followed by CR LF.
    void WriteLine(const std::string& bytes);

protected:
    // Raised when a write moved nothing.
    [[noreturn]] virtual void FailWrite() const;
};

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : data_(std::move(bytes)) {}
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    long long Pos() const override { return static_cast<long long>(pos_); }
    long long Size() const override { return static_cast<long long>(data_.size()); }
    bool Seek(long long pos) override;
    const std::vector<uint8_t>& Data() const { return data_; }

private:
    std::vector<uint8_t> data_;
    std::size_t pos_ = 0;
};

// Reads bytes that others share, without copying them; it writes nothing.
class SharedBytesStream : public Stream {
public:
    explicit SharedBytesStream(std::shared_ptr<const std::vector<uint8_t>> bytes);
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    long long Pos() const override { return static_cast<long long>(pos_); }
    long long Size() const override { return static_cast<long long>(bytes_->size()); }
    bool Seek(long long pos) override;

private:
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
    std::size_t pos_ = 0;
};

// Reads a regular file from the disk as it is asked for, so that only what
// is being read is in memory: for sound that plays while it is read.
class DiskStream : public Stream {
public:
    // Null when the path is no regular file or cannot be opened.
    static std::unique_ptr<DiskStream> Open(const std::string& path);
    ~DiskStream() override;
    DiskStream(const DiskStream&) = delete;
    DiskStream& operator=(const DiskStream&) = delete;
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void*, std::size_t) override { return 0; }
    long long Pos() const override { return pos_; }
    long long Size() const override { return size_; }
    bool Seek(long long pos) override;

private:
    struct Key { explicit Key() = default; };

public:
    DiskStream(Key, std::FILE* file, long long size) : file_(file), size_(size) {}

private:
    std::FILE* file_;
    long long size_;
    long long pos_ = 0;
};

// Reading: the whole file is read into memory at open. Writing: bytes go to
// a temporary file beside the target, which Close() renames over it, so a
// crash or a full disk never leaves half a file.
class FileStream : public Stream {
public:
    // Null when the file cannot be read, or the temporary cannot be made;
    // the system's error number then goes to *error.
    static std::unique_ptr<FileStream> OpenRead(const std::string& path);
    static std::unique_ptr<FileStream> OpenWrite(const std::string& path, int* error = nullptr);
    ~FileStream() override;   // an unclosed write stream is discarded
    std::size_t Read(void* buffer, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t count) override;
    long long Pos() const override;
    long long Size() const override;
    bool Seek(long long pos) override;
    // Finishes a write: flush, sync, rename, sync the folder. Throws a
    // TFileWriteError naming the file and the first step's reason on
    // failure. Harmless on a read stream and when called twice.
    void Close();

protected:
    [[noreturn]] void FailWrite() const override;

private:
    // Only the two Open functions can make the key, so streams come from them.
    struct Key { explicit Key() = default; };

public:
    explicit FileStream(Key) {}

private:
    bool writing_ = false;
    std::string path_;
    std::string tempPath_;
    std::FILE* file_ = nullptr;
    MemoryStream memory_;   // the whole file, when reading
    long long writePos_ = 0;
    long long writeSize_ = 0;
    int error_ = 0;   // why a write fell short; Close() then refuses to rename
};

}  // namespace platform
