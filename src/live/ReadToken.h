#pragma once
// The read token's check: compared in constant time (the digests of both, so not even the
// length leaks), and never kept anywhere but here and the settings file.
#include <string>

namespace live {

class ReadToken {
public:
    explicit ReadToken(const std::string& token);
    bool open() const { return open_; }  // false: no token set, every read is refused
    bool matches(const std::string& offered) const;

private:
    bool open_ = false;
    unsigned char digest_[32] = {};
};

}  // namespace live
