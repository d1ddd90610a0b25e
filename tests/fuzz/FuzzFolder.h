#pragma once

#include "engine/base/Log.h"
#include "engine/host/Engine.h"
#include "engine/storage/UserFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string_view>

namespace hg {

/// A fuzzer's own folder, made fresh for its run: the user's folder, a data folder laid over the game's, and the
/// working folder. Each input starts from an empty user folder, and anything written elsewhere stops the run.
class FuzzFolder {
public:
    FuzzFolder();
    ~FuzzFolder();
    FuzzFolder(const FuzzFolder&) = delete;
    FuzzFolder& operator=(const FuzzFolder&) = delete;

    const std::filesystem::path& User() const { return m_user; }

    /// The game's data folders, with this one's own first, and the user's folder.
    EngineOptions Options() const;

    /// Writes a file into the data folder laid over the game's, where the fuzzer may put what it reads.
    void WriteData(const std::filesystem::path& name, std::string_view contents);

    /// Aborts when anything has changed outside the user's folder since the last call, then empties it.
    void Check();

    /// Aborts when a file operation of the running UserFolder aims outside it.
    void Watch() const;

private:
    using Listing = std::map<std::filesystem::path, std::uintmax_t>;
    Listing ListOutside() const;

    std::filesystem::path m_root;
    std::filesystem::path m_user;
    std::filesystem::path m_data;
    Listing m_outside;
};

/// The fuzzer's folder, made at the first input and gone at the exit.
FuzzFolder& TheFuzzFolder();

/// The engine of a fuzzer that needs one, on the fuzzer's folder.
struct FuzzGame {
    explicit FuzzGame(FuzzFolder& folder) : Folder(folder), Engine(folder.Options()) {}
    FuzzFolder& Folder;
    hg::Engine Engine;
};

/// The engine, made at the first input, after which `start` readies what the reader needs. It is never destroyed:
/// the game ends it before any static goes, but at the exit of a fuzzer some that the last input made have gone
/// already. The folder, made first, goes last.
FuzzGame& TheFuzzGame(void (*start)());

/// A service that the steps of an input need none of.
struct NoService {};

/// Runs the steps of one input on a UserFolder over the fuzzer's user folder, with a `Service` made on it, while the
/// log is captured and the folder's file operations are watched; once all is closed, checks what they left.
template <class Service = NoService, class Steps>
void RunInUserFolder(Steps&& steps) {
    LogCapture log;
    {
        UserFolder folder(TheFuzzFolder().User());
        [[maybe_unused]] Service service;
        TheFuzzFolder().Watch();
        steps();
    }
    TheFuzzFolder().Check();
}

/// The bytes of an input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace hg
