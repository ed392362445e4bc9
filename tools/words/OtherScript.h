#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace words {

/// Reads Chinese written in one script in the other, letter for letter, so that a dictionary that knows a word in one
/// script finds it in texts of both: 已达到 as 已達到, 還沒 as 还没.
class OtherScript {
public:
    enum class Direction { ToSimplified, ToTraditional };

    /// Throws `std::runtime_error` where OpenCC lacks the tables.
    explicit OtherScript(Direction direction);
    ~OtherScript();
    OtherScript(const OtherScript&) = delete;
    OtherScript& operator=(const OtherScript&) = delete;

    /// As long as the text, so that each letter stands where it stood. It may be called from several threads at once.
    std::u32string converted(std::u32string_view text) const;

private:
    /// OpenCC's handle.
    void* converter_;
    mutable std::mutex mutex_;

    std::u32string convertedAsWritten(std::u32string_view text) const;
};

}  // namespace words
