/*
 * Makes the directory under the system temp path; QTemporaryDir fills in XXXXXX.
 */
#include "tests/support/temp_dataset.h"

namespace quorva::test {

TempHome::TempHome() : dir_(QDir::tempPath() + QStringLiteral("/quorva-test-XXXXXX")) {}

}  // namespace quorva::test
