// The cards listing over a registry-like store filled from the input: its first byte chooses the
// type of NumDevices, the next four its value, the sixth the type of PCICommonConfig, and the
// rest is its data. Cards are named from their records, as a board's handler does.
#include "fuzz_support.h"

#include "platform/forms/form.h"
#include "platform/objects/registry.h"
#include "setupctrls/support/setup_supporter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {
struct TNamer : TObject {
    std::string Name(TObject*, PPCI_COMMON_CONFIG PCC) {
        if (PCC->DeviceID == 0xFFFF) throw Exception("a card did not answer");
        if (PCC->DeviceID & 1) return "";
        return "card " + std::to_string(PCC->DeviceID) + " rev " + std::to_string(PCC->RevisionID);
    }
};

TRegDataType TypeFrom(std::uint8_t b) {
    static const TRegDataType types[] = {rdInteger, rdBinary, rdString, rdUnknown};
    return types[b % 4];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    StartFuzzApplication();
    auto store = std::make_shared<TMemoryRegistryStore>();
    const std::string key = TSysfsPciRegistryStore::EnumerationKey;
    if (size >= 1) store->AddKey(HKEY_LOCAL_MACHINE, key);
    if (size >= 5)
        store->SetValue(HKEY_LOCAL_MACHINE, key, "NumDevices",
                        {TypeFrom(data[0]), std::vector<std::uint8_t>(data + 1, data + 5)});
    if (size >= 6)
        store->SetValue(HKEY_LOCAL_MACHINE, key, "PCICommonConfig",
                        {TypeFrom(data[5]), std::vector<std::uint8_t>(data + 6, data + size)});
    auto saved = SetRegistryStore(store);
    try {
        TComponent owner(nullptr);
        auto* main = new TForm(&owner);
        auto* supporter = new TSetupSupporter(main);
        TNamer namer;
        supporter->CardNameA = "HX-OCTSER";
        supporter->OnGetCardString = TPCIEvent::Of<&TNamer::Name>(&namer);
        supporter->DeferredSetup();
    } catch (const Exception&) {
    }
    SetRegistryStore(saved);
    return 0;
}
