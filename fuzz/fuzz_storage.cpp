// libFuzzer target for the settings reader. Each input is written once as a settings
// file, which serves as the store control's INI file and as the file of its registry key
// path ($XDG_CONFIG_HOME points into a private temporary folder). The file is then read
// through the INI document and through store controls of every storage type, with every
// kind of value read for the sections and keys found in it.
//
// Checked:
//  * no read raises (reading stored settings never throws);
//  * the document read from the file equals the one read from the same text in memory;
//  * the document's own text reads back as the same document, and writing it again gives
//    the same text;
//  * every key found reads back through a store control as the document holds it, and
//    exists there; every integer read writes back as text that reads as the same value; an
//    Extended read is finite and its stored text (18 places) reads back within rounding;
//  * reading leaves the file on disk untouched.
#include "FuzzSupport.h"
#include "Vexl.VCL.StoreCtrls.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace vexl;
using fuzz::Check;
using fuzz::Fail;

namespace {

// The private folder, its config folder and the one settings file, made once.
struct TPaths {
    std::string Config;
    std::string File; // <config>/Fuzz/Store.ini, also the file of key "\Fuzz\Store"
};

const TPaths& Paths() {
    static const TPaths P = [] {
        // Memory-backed when the machine has /dev/shm: one file rewritten per input would
        // otherwise keep the disk busy.
        char Shared[] = "/dev/shm/quillon-fuzz-storage-XXXXXX";
        char Temporary[] = "/tmp/quillon-fuzz-storage-XXXXXX";
        const char* Root = mkdtemp(Shared);
        if (Root == nullptr) Root = mkdtemp(Temporary);
        if (Root == nullptr) Fail("cannot make a temporary folder");
        TPaths R;
        R.Config = std::string(Root) + "/config";
        ::mkdir(R.Config.c_str(), 0700);
        ::mkdir((R.Config + "/Fuzz").c_str(), 0700);
        R.File = R.Config + "/Fuzz/Store.ini";
        setenv("XDG_CONFIG_HOME", R.Config.c_str(), 1);
        // The folder goes when the run ends normally (a crash leaves it for inspection).
        // Its name is kept apart: the record itself is gone by the time exit handlers run.
        static char Cleanup[64] = {};
        std::snprintf(Cleanup, sizeof Cleanup, "%s", Root);
        std::atexit([] {
            std::error_code Ignored;
            std::filesystem::remove_all(Cleanup, Ignored);
        });
        DefaultFormatSettings() = InvariantFormatSettings();
        return R;
    }();
    return P;
}

void WriteFile(const std::string& Name, const uint8_t* Data, size_t Size) {
    std::FILE* F = std::fopen(Name.c_str(), "wb");
    if (F == nullptr) Fail("cannot write the settings file", Name);
    if (Size > 0 && std::fwrite(Data, 1, Size, F) != Size) Fail("short write", Name);
    std::fclose(F);
}

std::string ReadFile(const std::string& Name) {
    std::ifstream In(Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

// Every section, key and value of a document, in file order.
std::string Dump(const TVexlIniFile& Doc) {
    std::ostringstream Out;
    for (const std::string& Section : Doc.ReadSections()) {
        Out << '[' << Section << "]\n";
        for (const std::string& Ident : Doc.ReadSection(Section))
            Out << Ident << '\x01' << Doc.ReadString(Section, Ident, "\x02") << '\n';
    }
    return Out.str();
}

std::unique_ptr<TVexlStoreCtrl> MakeStore(TVexlStorageType Type, const std::string& Section) {
    auto Store = std::make_unique<TVexlStoreCtrl>();
    Store->SetStorageType(Type);
    Store->SetIniFile(Paths().File);
    Store->SetIniSection(Section);
    Store->SetRegPath("\\Fuzz\\Store");
    Store->SetRegSection(Section);
    return Store;
}

// Reads one key every way there is and compares with the document.
void ReadKey(TVexlStoreCtrl& Store, const TVexlIniFile& Doc, const std::string& Section,
             const std::string& Ident) {
    const std::string Expected = Doc.ReadString(Section, Ident, "\x02");
    Check(Store.ValueExists(Ident), "a key of the file exists", Section + "/" + Ident);
    Check(Store.ReadString(Ident, "\x02") == Expected, "ReadString gives the stored text",
          Section + "/" + Ident);

    const int32_t Int = Store.ReadInteger(Ident, 12345);
    int32_t Again = 0;
    Check(TVexlStoreCtrl::ParseIntegerText(TVexlStoreCtrl::IntegerToText(Int), Again) &&
              Again == Int,
          "an integer read writes back", Expected);
    (void)Store.ReadBoolean(Ident, true);
    (void)Store.ReadColor(Ident, -16777192);

    const Extended X = Store.ReadExtended(Ident, 0.5L);
    Check(std::isfinite(X), "ReadExtended gives a finite value", Expected);
    Extended Back = 0;
    const std::string Text = TVexlStoreCtrl::ExtendedToText(X, 18);
    Check(TVexlStoreCtrl::ParseExtendedText(Text, Back), "an Extended read writes back", Text);
    Check(std::fabs(Back - X) <= 1e-17L * std::fabs(X) + 1e-18L, "Extended text keeps the value",
          Expected + " -> " + Text);
}

void Exercise(const uint8_t* Data, size_t Size) {
    const TPaths& P = Paths();
    WriteFile(P.File, Data, Size);
    const std::string OnDisk(reinterpret_cast<const char*>(Data), Size);

    TVexlIniFile FromFile(P.File);
    Check(FromFile.LoadFromFile(), "a small regular file loads");
    TVexlIniFile FromText;
    FromText.LoadFromText(OnDisk);
    const std::string Parsed = Dump(FromFile);
    Check(Parsed == Dump(FromText), "file and text give the same document");

    const std::string Saved = FromFile.SaveToText();
    TVexlIniFile Reloaded;
    Reloaded.LoadFromText(Saved);
    Check(Dump(Reloaded) == Parsed, "the document's text reads back as the document");
    Check(Reloaded.SaveToText() == Saved, "writing the document again gives the same text");

    // Buffered store: every section and key (bounded); direct INI and registry stores:
    // the first key of the first section, each read going to the file again.
    const std::vector<std::string> Sections = FromFile.ReadSections();
    auto Buffered = MakeStore(stBufferedIniFile, "Defaults");
    size_t Keys = 0;
    for (size_t S = 0; S < Sections.size() && S < 8; ++S) {
        const std::string& Section = Sections[S];
        // A section with "%USER%" in its name is read under the user's name.
        if (Section.find('%') != std::string::npos) continue;
        Buffered->SetIniSection(Section);
        for (const std::string& Ident : FromFile.ReadSection(Section)) {
            if (++Keys > 48) break;
            ReadKey(*Buffered, FromFile, Section, Ident);
        }
        Buffered->ReadCustomColors();
        Check(Buffered->CustomColors().size() <= TVexlStoreCtrl::MaxCustomColors,
              "at most 16 custom colours");
    }
    (void)Buffered->ReadString("Missing key", "x");
    Buffered.reset();

    const std::string First = Sections.empty() ? std::string("Defaults") : Sections[0];
    if (First.find('%') == std::string::npos) {
        const std::vector<std::string> Idents = FromFile.ReadSection(First);
        for (TVexlStorageType Type : {stIniFile, stRegistry}) {
            auto Store = MakeStore(Type, First);
            if (!Idents.empty()) ReadKey(*Store, FromFile, First, Idents.front());
            (void)Store->ReadExtended("Missing key", 1.5L);
        }
    }
    auto None = MakeStore(stNone, First);
    Check(None->ReadString("x", "y").empty() && !None->ReadBoolean("x", true),
          "stNone reads blank and false");

    Check(ReadFile(P.File) == OnDisk, "reading leaves the file untouched");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    fuzz::NoEscape([&] { Exercise(Data, Size); });
    return 0;
}
