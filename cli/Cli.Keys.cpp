#include "Cli.Keys.h"

#include "Cli.Args.h"

namespace quillon::cli {

std::vector<TKey> ParseKeys(const std::string& Run) {
    std::vector<TKey> Keys;
    std::string Error;
    if (!vexl::ParseCalcKeys(Run, Keys, Error)) throw EUsage(Error);
    return Keys;
}

} // namespace quillon::cli
