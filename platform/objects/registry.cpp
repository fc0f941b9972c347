/*
 * Emulates a read-only registry. OpenKey asks the current store for a copy of a key's values, and
 * TRegistry answers every read from that copy until CloseKey or another OpenKey. The store is a
 * process-wide shared pointer that SetRegistryStore swaps. While none is set, a sysfs-backed store
 * answers a single enumeration key built from PCI configuration headers. TMemoryRegistryStore
 * keeps keys under their root and normalized path, and TRegNameLess orders names without regard to
 * ASCII case.
 */
#include "registry.h"
#include "platform/objects/ascii.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string Upper(std::string s) {
    for (char& c : s) c = AsciiUpper(c);
    return s;
}

// "\A\B\" and "A\B" name the same key.
std::string KeyPath(const std::string& key) {
    // Uppercased as well, so "\Software\X\" and "software\x" name the same key.
    std::string k = Upper(key);
    while (!k.empty() && k.front() == '\\') k.erase(k.begin());
    while (!k.empty() && k.back() == '\\') k.pop_back();
    return k;
}

ERegistryException InvalidType(const std::string& name) {
    return ERegistryException("Invalid data type for '" + name + "'");
}

// A function-local static; empty means the system store is used.
std::shared_ptr<const TRegistryStore>& CurrentStore() {
    static std::shared_ptr<const TRegistryStore> store;
    return store;
}
constexpr std::size_t ConfigRecordSize = 64;

// The first 64 bytes of a function's configuration space, which anyone may read. Anything but a
// regular file (a FIFO, a device) is left alone: it is opened without waiting and never read.
bool ReadConfigRecord(const std::string& path, std::uint8_t (&record)[ConfigRecordSize]) {
    // O_NONBLOCK keeps the open of a FIFO from waiting, and fstat rejects anything that is not a
    // regular file before any read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::size_t got = 0;
    while (ok && got < ConfigRecordSize) {
        ssize_t n = ::read(fd, record + got, ConfigRecordSize - got);
        // Retries a read interrupted by a signal, and stops at end of file or on an error. A file
        // shorter than 64 bytes counts as a failure.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok && got == ConfigRecordSize;
}
} // namespace

TRegValue TRegValue::Integer(std::uint32_t v) {
    // Little-endian: 0x01020304 is stored as 04 03 02 01, which ReadInteger reassembles.
    return {rdInteger, {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                        static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)}};
}

TRegValue TRegValue::Binary(std::vector<std::uint8_t> bytes) { return {rdBinary, std::move(bytes)}; }

TRegValue TRegValue::String(const std::string& s, TRegDataType type) {
    TRegValue v{type, {s.begin(), s.end()}};
    // A zero byte ends the data, so "ab" takes 3 bytes.
    v.Data.push_back(0);
    return v;
}

bool TRegNameLess::operator()(const std::string& a, const std::string& b) const {
    // Case-folded comparison: "abc" and "ABC" are equivalent, and "ab" sorts before "ABC".
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return AsciiUpper(x) < AsciiUpper(y);
    });
}

// operator[] creates an empty key if there is none, leaving an existing key's values alone.
void TMemoryRegistryStore::AddKey(HKEY Root, const std::string& Key) { FKeys[{Root, KeyPath(Key)}]; }

void TMemoryRegistryStore::SetValue(HKEY Root, const std::string& Key, const std::string& Name, TRegValue Value) {
    // Creates the key if needed and replaces a value of the same name.
    FKeys[{Root, KeyPath(Key)}][Name] = std::move(Value);
}

std::optional<TRegKeyValues> TMemoryRegistryStore::ReadKey(HKEY Root, const std::string& Key) const {
    auto it = FKeys.find({Root, KeyPath(Key)});
    if (it == FKeys.end()) return std::nullopt;
    return it->second;
}

TSysfsPciRegistryStore::TSysfsPciRegistryStore(std::string DevicesDir) : FDevicesDir(std::move(DevicesDir)) {}

std::optional<TRegKeyValues> TSysfsPciRegistryStore::ReadKey(HKEY Root, const std::string& Key) const {
    namespace fs = std::filesystem;
    // Only this one key under HKEY_LOCAL_MACHINE exists; any other makes OpenKey fail.
    if (Root != HKEY_LOCAL_MACHINE || KeyPath(Key) != KeyPath(EnumerationKey)) return std::nullopt;
    std::error_code ec;
    if (!fs::is_directory(FDevicesDir, ec)) return std::nullopt;

    // Entries are named by address, "dddd:bb:dd.f" in fixed-width hex, so name order is address order.
    std::vector<std::string> functions;
    // An error while listing stops the listing, and the entries read so far are kept.
    for (fs::directory_iterator it(FDevicesDir, ec), end; !ec && it != end; it.increment(ec))
        functions.push_back(it->path().filename().string());
    std::sort(functions.begin(), functions.end());
    // The cap is applied after sorting, so the lowest addresses are the ones kept.
    if (functions.size() > MaxFunctions) functions.resize(MaxFunctions);

    std::vector<std::uint8_t> makers, others;
    std::uint32_t count = 0;
    for (const std::string& name : functions) {
        std::uint8_t record[ConfigRecordSize];
        // A function whose 64-byte record cannot be read is skipped and not counted.
        if (!ReadConfigRecord((fs::path(FDevicesDir) / name / "config").string(), record)) continue;
        const bool maker = (record[0] | record[1] << 8) == MakerVendorID; // VendorID, little-endian
        auto& list = maker ? makers : others;
        list.insert(list.end(), record, record + ConfigRecordSize);
        ++count;
    }
    // Records with the matching vendor come first, then the rest, each group in address order;
    // NumDevices is the number of 64-byte records.
    std::vector<std::uint8_t> records = std::move(makers);
    records.insert(records.end(), others.begin(), others.end());
    TRegKeyValues values;
    values["NumDevices"] = TRegValue::Integer(count);
    values["PCICommonConfig"] = TRegValue::Binary(std::move(records));
    return values;
}

const TRegistryStore& RegistryStore() {
    static const TSysfsPciRegistryStore system;
    const auto& store = CurrentStore();
    // The installed store if there is one, otherwise the sysfs store.
    return store ? *store : system;
}

std::shared_ptr<const TRegistryStore> SetRegistryStore(std::shared_ptr<const TRegistryStore> Store) {
    // Returns the store it replaces (null when none was set), so a caller can put it back.
    std::swap(CurrentStore(), Store);
    return Store;
}

void TRegistry::SetRootKey(HKEY v) {
    // The open key's copy belongs to the old root, so it is dropped.
    CloseKey();
    FRoot = v;
}

// The second argument is ignored: a missing key is never created. A new open replaces any previous
// copy, even when it fails.
bool TRegistry::OpenKey(const std::string& Key, bool) {
    FValues = RegistryStore().ReadKey(FRoot, Key);
    return FValues.has_value();
}

void TRegistry::CloseKey() { FValues.reset(); }

const TRegValue* TRegistry::Find(const std::string& Name) const {
    if (!FValues) return nullptr;
    auto it = FValues->find(Name);
    return it == FValues->end() ? nullptr : &it->second;
}

bool TRegistry::ValueExists(const std::string& Name) const { return Find(Name) != nullptr; }

bool TRegistry::GetDataInfo(const std::string& Name, TRegDataType& Type, std::size_t& Size) const {
    const TRegValue* v = Find(Name);
    if (!v) return false;
    Type = v->Type;
    // The byte count, which for a string includes its terminating zero.
    Size = v->Data.size();
    return true;
}

std::int32_t TRegistry::ReadInteger(const std::string& Name) const {
    const TRegValue* v = Find(Name);
    if (!v) throw ERegistryException("Failed to get data for '" + Name + "'");
    // Both the type and an exact size of 4 bytes are required.
    if (v->Type != rdInteger || v->Data.size() != 4) throw InvalidType(Name);
    const auto& d = v->Data;
    return static_cast<std::int32_t>(std::uint32_t{d[0]} | std::uint32_t{d[1]} << 8 | std::uint32_t{d[2]} << 16 |
                                     std::uint32_t{d[3]} << 24);
}

std::vector<std::uint8_t> TRegistry::ReadBinaryData(const std::string& Name, std::size_t BufSize) const {
    const TRegValue* v = Find(Name);
    if (!v) return {};
    // Unlike ReadInteger, a missing value gives an empty vector. rdUnknown data is accepted as
    // well, and data longer than BufSize is refused rather than cut.
    if ((v->Type != rdBinary && v->Type != rdUnknown) || v->Data.size() > BufSize) throw InvalidType(Name);
    return v->Data;
}
