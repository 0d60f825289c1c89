/*
 * Feeds faulty runner patterns to the parser and the stage writer and expects an error that names
 * the fault, with its line where one line is to blame.
 */
#include <gmock/gmock.h>

#include "bake/runner/Patterns.h"

namespace mippo::bake::runner {
namespace {

TEST(RunnerPatterns, ASlipStopsTheBakeWithItsLineAndReason) {
    const Legend legend = Legend::parse("legend", "speed 150\nsymbol O Hole Hole Hole\n");
    // The + counts as a column, so "+ O ." has three and is sound. The last two slips use it to
    // reach the checks across patterns: two copies share difficulty 1, and a single one leaves
    // difficulty 2 empty.
    const struct {
        const char* text;
        int copies;
        const char* complaint;
    } slips[] = {
        {"difficulty 1\n+ X .", 1, "p:2: \"X\" is not in the legend"},
        {"difficulty 1\n+ O . .", 1, "p:2: the columns must be a multiple of 3"},
        {"difficulty 1\n+ . .\n. O . . . .", 1, "p:3: this lane is not as long"},
        {"difficulty 1\n+ * O", 1, "p:2: cheese in the last two columns"},
        {"difficulty 1\n* O .", 1, "exactly one +"},
        {"difficulty 119\n+ O .", 1, "p:1: difficulties are"},
        {"difficulty 1\n+ O .", 2, "difficulty 1 already belongs to p"},
        {"difficulty 1\n+ O .", 1, "no pattern has difficulty 2"},
    };
    for (const auto& slip : slips) {
        const auto bakeIt = [&] {
            // Parsing happens inside the lambda, so errors from either stage reach the matcher.
            stagesFile(legend, std::vector(slip.copies, Pattern::parse("p", slip.text, legend)), "patterns");
        };
        EXPECT_THAT(bakeIt, testing::ThrowsMessage<Error>(testing::HasSubstr(slip.complaint)));
    }
}

}  // namespace
}  // namespace mippo::bake::runner
