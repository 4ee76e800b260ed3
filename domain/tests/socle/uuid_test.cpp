/*
 * Checks the reading of UUIDs received as text and the drawing of new ones. The reader takes
 * versions 1 to 8 in either case, while the generator is held to version 4 in lower case.
 */
#include "socle/uuid.h"

#include <gtest/gtest.h>

namespace ambrelune::socle {
namespace {

TEST(Uuid, VersionOneToEightVariantEightToBEitherCase) {
  struct Cas {
    const char* texte;
    bool valide;
  };
  // Index 14 holds the version and index 19 the variant. The refused cases change one thing at a
  // time: version 0 or 9, variant "c", no hyphens, one digit short, a "g".
  const Cas cas[] = {
      {"0f8fad5b-d9cb-469f-a165-70867728950e", true},  {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
      {"0f8fad5b-d9cb-169f-8165-70867728950e", true},  {"0f8fad5b-d9cb-869f-b165-70867728950e", true},
      {"0f8fad5b-d9cb-069f-a165-70867728950e", false}, {"0f8fad5b-d9cb-969f-a165-70867728950e", false},
      {"0f8fad5b-d9cb-469f-c165-70867728950e", false}, {"0f8fad5bd9cb469fa16570867728950e", false},
      {"0f8fad5b-d9cb-469f-a165-70867728950", false},  {"0f8fad5g-d9cb-469f-a165-70867728950e", false},
      {"", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(estUnUuid(c.texte), c.valide) << c.texte;
}

TEST(NouvelUuid, DrawsADifferentVersion4UuidInLowerCaseEachTime) {
  const std::string premier = nouvelUuid(), second = nouvelUuid();
  for (const std::string& uuid : {premier, second}) {
    EXPECT_TRUE(estUnUuid(uuid)) << uuid;
    EXPECT_EQ(uuid[14], '4') << uuid;
    EXPECT_NE(std::string("89ab").find(uuid[19]), std::string::npos) << uuid;
    EXPECT_EQ(uuid.find_first_of("ABCDEF"), std::string::npos) << uuid;
  }
  // Two draws show that the value is not constant; they do not measure how random it is.
  EXPECT_NE(premier, second);
}

}  // namespace
}  // namespace ambrelune::socle
