/*
 * Reads and writes whole files as raw bytes, and reports a failed read or write as a SourceError
 * that starts with the path.
 */
#include "pack/frame/Disk.h"

#include <filesystem>
#include <fstream>

namespace pack {

std::string readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string content(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(content.data(), std::ssize(content))) throw SourceError(path + ": cannot be read");
    return content;
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows up before the check.
    file.close();
    if (!file) throw SourceError(path + ": cannot be written");
}

}  // namespace pack
