// The update commands end to end without a display: the real component and libcurl client pointed at an
// update server on loopback, with a key pair made for the test.
#include <gtest/gtest.h>

#include "client_curl.h"
#include "commandes_mise_a_jour.h"
#include "minisign_essai.h"
#include "serveur_des_mises_a_jour.h"

namespace ambrelune::hote {
namespace {

using essai::PaireDeCles;
using essai::Publie;

// Repeatable bytes that vary with the position, each reduced modulo 256: index 0 gives 3, index 1
// gives 10, and index 37 gives 262, stored as 6.
std::vector<std::uint8_t> programme(std::size_t taille) {
  std::vector<std::uint8_t> octets(taille);
  for (std::size_t i = 0; i < taille; ++i) octets[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return octets;
}

// Small on purpose: the 3000-byte programs pass, and one of 4097 bytes is enough to exceed it.
constexpr std::size_t PLAFOND_DU_FICHIER = 4096;

// Each test gets its own server, key pair and empty prepared state. The two commands under test
// share prete: preparing fills it and installing empties it, so a test reads as a sequence of
// calls on the same state.
class MiseAJour : public ::testing::Test {
 protected:
  // The running version is 0.1.1, and the install step only records the bytes in installes and
  // returns null, which means success. The function given to the component captures this, so the
  // component must not outlive the fixture.
  ComposantDeMiseAJour composant(const std::string& cle) {
    return ComposantDeMiseAJour(serveur.adresse("/latest.json"), cle, "0.1.1", client,
                                [this](std::span<const std::uint8_t> octets) -> std::optional<std::string> {
                                  installes.emplace_back(octets.begin(), octets.end());
                                  return std::nullopt;
                                },
                                PlafondsDeMiseAJour{64 * 1024, PLAFOND_DU_FICHIER});
  }
  // The version prepared, "null", or the refusal's text.
  static std::string issue(const OuEchec<std::optional<std::string>>& preparee) {
    if (const auto* echec = std::get_if<Echec>(&preparee)) return "refus : " + echec->texte;
    // An empty optional becomes the word null, so that one string comparison covers the three
    // outcomes.
    return std::get<std::optional<std::string>>(preparee).value_or("null");
  }
  void publier(const std::string& version, const std::vector<std::uint8_t>& fichier, const std::string& signature) {
    serveur.publier(Publie{200, version, signature, 200, fichier, false});
  }

  essai::ServeurDesMisesAJour serveur;
  // The true argument lets this client use plain HTTP on loopback, which the test server needs;
  // the shipped setting is false.
  ClientCurl client{true};
  PaireDeCles cles;
  std::vector<std::vector<std::uint8_t>> installes;
  // Carries the prepared update from one command to the next.
  MiseAJourPrete prete;
};

// Counts requests to show when the network is used. A preparation costs one request for the
// manifest, plus one for the file when the version is newer.
TEST_F(MiseAJour, RienDePlusRecentNeDonneNulEtLaVersionSigneeSePrepareUneFois) {
  auto miseAJour = composant(cles.clePublique());
  EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "null");

  const auto fichier = programme(3000);
  // These versions are correctly signed, so the null answer can only come from the comparison with
  // 0.1.1.
  for (const char* version : {"0.1.1", "0.1.0"}) {
    publier(version, fichier, cles.signer(fichier, std::string("ambrelune-poste ") + version));
    EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "null") << version;
  }
  // One manifest request before anything was published, then one for each of the two versions.
  EXPECT_EQ(serveur.requetes(), 3) << "aucun fichier n'est demandé pour une version qui n'est pas plus récente";

  publier("0.1.2", fichier, cles.signer(fichier, "ambrelune-poste 0.1.2"));
  EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "0.1.2");
  // The three earlier requests, then the manifest and the file of 0.1.2.
  EXPECT_EQ(serveur.requetes(), 5);
  // From here a request would be answered with a 500, so the 0.1.2 below has to come from the
  // update already held in prete.
  serveur.publier(Publie{500, "", "", 200, {}, false});
  EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "0.1.2");
  EXPECT_EQ(serveur.requetes(), 5) << "une mise à jour prête répond sans requête";

  EXPECT_EQ(installer_la_mise_a_jour(miseAJour, prete), std::nullopt);
  EXPECT_EQ(installes, std::vector<std::vector<std::uint8_t>>{fichier});
  // The first installation used up the prepared update, so a second call finds none.
  EXPECT_EQ(installer_la_mise_a_jour(miseAJour, prete), std::string(AUCUNE_MISE_A_JOUR_PRETE));
}

// Each row spoils one thing in a publication that would otherwise be accepted, and checks that the
// refusal names that cause and leaves nothing to install.
TEST_F(MiseAJour, UnePublicationDouteuseEstRefuseeEtRienNEstGarde) {
  const auto fichier = programme(3000);
  const std::string signature = cles.signer(fichier, "ambrelune-poste 0.1.2");
  auto modifie = fichier;
  // Flips a single bit of one byte and keeps the length, so only the signature can reveal the
  // change.
  modifie[1234] ^= 0x40;
  const PaireDeCles autres;
  // One byte over the limit, 4097 against 4096. Its signature below is genuine, which leaves the
  // size as the only ground for refusal.
  const auto gros = programme(PLAFOND_DU_FICHIER + 1);
  const std::string signatureDuGros = cles.signer(gros, "ambrelune-poste 0.1.2");

  struct Cas {
    const char* nom;
    Publie publie;
    std::string refus;
  };
  // The order of the checks shows in the sentences: a foreign key is reported as such and not as a
  // mismatched file, and a signature valid for 0.1.3 is refused because the manifest announced
  // 0.1.2. The last two rows send the same oversized file and differ only in the final flag, yet
  // must give the same refusal.
  const Cas cas[] = {
      {"un octet changé", {200, "0.1.2", signature, 200, modifie},
       "La signature de la mise à jour ne correspond pas au fichier téléchargé."},
      {"une autre clé", {200, "0.1.2", autres.signer(fichier, "ambrelune-poste 0.1.2"), 200, fichier},
       "La mise à jour n'est pas signée avec la clé de ce programme."},
      {"l'ancien format", {200, "0.1.2", cles.signer(fichier, "ambrelune-poste 0.1.2", true), 200, fichier},
       "La signature de la mise à jour n'est pas dans le format attendu."},
      {"une autre version signée", {200, "0.1.2", cles.signer(fichier, "ambrelune-poste 0.1.3"), 200, fichier},
       "La mise à jour signée n'est pas la version 0.1.2 annoncée."},
      {"le fichier absent", {200, "0.1.2", signature, 404, fichier},
       "Le serveur des mises à jour a répondu 404 pour le fichier de la version 0.1.2."},
      {"le manifeste en erreur", {500, "", "", 200, fichier}, "Le serveur des mises à jour a répondu 500."},
      {"un fichier annoncé trop gros", {200, "0.1.2", signatureDuGros, 200, gros},
       "Le fichier de mise à jour dépasse la taille permise (4096 octets)."},
      {"un fichier reçu trop gros", {200, "0.1.2", signatureDuGros, 200, gros, true},
       "Le fichier de mise à jour dépasse la taille permise (4096 octets)."},
  };
  auto miseAJour = composant(cles.clePublique());
  for (const auto& c : cas) {
    serveur.publier(c.publie);
    EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "refus : " + c.refus) << c.nom;
    // Checked after every row, because prete is shared by the whole loop and one update wrongly
    // kept would show up here.
    EXPECT_EQ(installer_la_mise_a_jour(miseAJour, prete), std::string(AUCUNE_MISE_A_JOUR_PRETE)) << c.nom;
  }
  EXPECT_TRUE(installes.empty());
}

// The published version is newer and properly signed, so the count of zero shows that the refusal
// comes before even the manifest is requested.
TEST_F(MiseAJour, SansCleIntegreeRienNEstDemande) {
  const auto fichier = programme(100);
  publier("0.1.2", fichier, cles.signer(fichier, "ambrelune-poste 0.1.2"));
  auto miseAJour = composant("");
  EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)),
            "refus : Aucune clé de mise à jour n'est intégrée à ce programme.");
  EXPECT_EQ(serveur.requetes(), 0);
}

// Built with false, the client turns down plain HTTP even for the loopback server, and the file
// and ftp schemes as well. The request count at the end confirms that the server was not
// contacted.
TEST_F(MiseAJour, LeProgrammeLivreNeParleQuHttps) {
  ClientCurl livre(false);
  for (const std::string& adresse : {serveur.adresse("/latest.json"), std::string("file:///etc/passwd"),
                                    std::string("ftp://127.0.0.1/latest.json")}) {
    const auto reponse = livre.obtenir(adresse, 1024);
    ASSERT_TRUE(std::holds_alternative<Echec>(reponse)) << adresse;
    EXPECT_TRUE(std::get<Echec>(reponse).texte.starts_with("La mise à jour ne se télécharge qu'en HTTPS")) << adresse;
  }
  // The test build's exception is loopback only.
  const auto ailleurs = client.obtenir("http://127.0.0.10:1/latest.json", 1024);
  EXPECT_TRUE(std::holds_alternative<Echec>(ailleurs));
  EXPECT_EQ(serveur.requetes(), 0);
}

// Installing takes the update out of prete whether or not it succeeds. After a failure the page
// gets the error text and must prepare again before another attempt.
TEST_F(MiseAJour, UneInstallationQuiEchoueRendLaMainEtPerdLaMiseAJourPreparee) {
  const auto fichier = programme(100);
  publier("0.1.2", fichier, cles.signer(fichier, "ambrelune-poste 0.1.2"));
  // A component of its own, because the one from the fixture always installs successfully.
  ComposantDeMiseAJour miseAJour(serveur.adresse("/latest.json"), cles.clePublique(), "0.1.1", client,
                                 [](std::span<const std::uint8_t>) { return std::optional<std::string>("disque plein"); });
  EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "0.1.2");
  EXPECT_EQ(installer_la_mise_a_jour(miseAJour, prete), "disque plein");
  EXPECT_EQ(installer_la_mise_a_jour(miseAJour, prete), std::string(AUCUNE_MISE_A_JOUR_PRETE));
  EXPECT_EQ(issue(preparer_la_mise_a_jour(miseAJour, prete)), "0.1.2");
  // Two preparations at two requests each, manifest then file; the installations themselves
  // request nothing.
  EXPECT_EQ(serveur.requetes(), 4) << "la préparation suivante télécharge de nouveau";
}

}  // namespace
}  // namespace ambrelune::hote
