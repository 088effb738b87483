#pragma once

#include <array>
#include <streambuf>

// A buffered output stream buffer over a POSIX file descriptor (which it does not own),
// for standard output and for files written through a descriptor. The first failed write
// is kept: from then on nothing more is written, every write and sync fails, and Error()
// names the reason, so that a result cut short by a full disk or a closed pipe is noticed.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // The errno of the first failed write, 0 while every write succeeded.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool WriteOut(const char* bytes, std::size_t count);
    bool Drain();

    int descriptor_;
    int error_ = 0;
    std::array<char, 65536> buffer_{};
};
