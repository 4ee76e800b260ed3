#include "administration/demo.h"

#include <variant>

#include "administration/demonstration/activite.h"
#include "administration/societes.h"
#include "comptes/comptes.h"
#include "socle/formats.h"
#include "stockage/base_societe.h"

namespace ambrelune::serveur {

namespace {

// The demonstration's own sign-in details: printed for whoever runs it, used nowhere else.
constexpr const char* CODE = "keroval";
constexpr const char* TELEPHONE_ADMINISTRATRICE = "622102030";
constexpr const char* MOT_DE_PASSE_ADMINISTRATRICE = "keroval-demo";
constexpr const char* TELEPHONE_SECOND = "655102030";
constexpr const char* MOT_DE_PASSE_SECOND = "provisoire-demo";

std::string commentSeConnecter() {
  return std::string("Démonstration : société Keroval Carburants (code ") + CODE +
         "), modules marketeur et transport.\n"
         "  Mariama Diallo, Direction : téléphone " +
         socle::formaterTelephone(TELEPHONE_ADMINISTRATRICE) + ", mot de passe " + MOT_DE_PASSE_ADMINISTRATRICE +
         "\n"
         "  Ibrahima Sow, Opérationnel : téléphone " +
         socle::formaterTelephone(TELEPHONE_SECOND) + ", mot de passe provisoire " + MOT_DE_PASSE_SECOND +
         " (à changer à la connexion)\n";
}

}  // namespace

std::string preparerLaDemonstration(Annuaire& annuaire, MotsDePasse& motsDePasse, Instant maintenant) {
  // The company is created on the first day of its activity, which ends today.
  const Instant creation = debutDeLActivite(maintenant);
  if (!annuaire.inscrite(CODE)) {
    ecrireLesReferentielsDeDemonstration(annuaire.fichierNational(), maintenant);
    NouvelleSociete keroval;
    keroval.code = CODE;
    keroval.nom = "Keroval Carburants";
    keroval.ville = "Conakry";
    keroval.marketeur = keroval.transport = true;
    keroval.administrateur = "Mariama Diallo";
    keroval.telephone = TELEPHONE_ADMINISTRATRICE;
    keroval.motDePasse = MOT_DE_PASSE_ADMINISTRATRICE;
    keroval.motDePasseProvisoire = false;
    const auto resultat = creerSociete(annuaire, motsDePasse, keroval, creation);
    if (const auto* refus = std::get_if<std::string>(&resultat)) throw std::logic_error(*refus);
  }
  // The second person and the activity, also when an earlier run stopped before them.
  const auto base = annuaire.societe(CODE);
  if (!base->lire([](Connexion& c) { return telephonePris(c, TELEPHONE_SECOND); })) {
    const std::string empreinte = motsDePasse.empreinte(MOT_DE_PASSE_SECOND);
    base->ecrire([&](Connexion& c) {
      Instruction profil(c, "SELECT id, abonne_id, nom FROM profils WHERE fourni = 'operationnel'");
      if (!profil.avancer()) throw std::logic_error("la démonstration n'a pas son profil Opérationnel");
      creerCompte(c, *profil.texte(1), {"Ibrahima Sow", TELEPHONE_SECOND, *profil.texte(0), *profil.texte(2), false, true, empreinte},
                  enTexteIso(creation));
    });
  }
  // A company set up before the demonstration had its activity (its national tables without the default
  // depot) keeps what it has.
  base->ecrire([&](Connexion& c) {
    if (Instruction(c, "SELECT 1 FROM clients LIMIT 1").avancer()) return;
    Instruction depot(c, "SELECT 1 FROM depots WHERE id = ?");
    depot.lier(1, DEPOT_PAR_DEFAUT);
    if (!depot.avancer()) return;
    Instruction administratrice(c, "SELECT abonne_id, id FROM utilisateurs WHERE telephone = ?");
    administratrice.lier(1, TELEPHONE_ADMINISTRATRICE);
    if (!administratrice.avancer()) throw std::logic_error("la démonstration n'a pas son administratrice");
    ecrireLActiviteDeDemonstration(c, *administratrice.texte(0), *administratrice.texte(1), maintenant);
  });
  return commentSeConnecter();
}

}  // namespace ambrelune::serveur
