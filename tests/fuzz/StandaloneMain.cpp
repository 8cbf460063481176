// Runs a fuzz target once on each file named (folders: each file in them) without libFuzzer: the normal
// build's test of the targets over their seed corpora, and a way to replay a crash with any compiler.

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzTarget.h"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path p = argv[i];
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::recursive_directory_iterator(p))
                if (e.is_regular_file()) files.push_back(e.path());
        } else if (std::filesystem::is_regular_file(p)) {
            files.push_back(p);
        } else {
            std::cerr << argv[0] << ": no file or folder \"" << p.string() << "\"\n";
            return 2;
        }
    }
    if (files.empty()) {
        std::cerr << "usage: " << argv[0] << " FILE-OR-FOLDER...\n";
        return 2;
    }
    for (const auto& f : files) {
        std::string bytes;
        if (std::FILE* in = std::fopen(f.c_str(), "rb")) {
            char buf[65536];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) bytes.append(buf, n);
            std::fclose(in);
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::cout << argv[0] << ": " << files.size() << " inputs, no fault\n";
    return 0;
}
