#include "marketeur/accueil/recherche_du_marketeur.h"

#include <map>
#include <string>
#include <vector>

#include "marketeur/argent/factures_clients.h"
#include "marketeur/bons/noms_avec_article.h"
#include "marketeur/commandes/commandes.h"
#include "socle/formats.h"
#include "socle/lire_ligne.h"
#include "socle/phrases.h"
#include "socle/unicode.h"

namespace ambrelune::marketeur {

namespace {

constexpr std::string_view RESULTATS_POUR = "Résultats pour « {q} »";
constexpr std::string_view RECHERCHE = "Recherche";
constexpr std::string_view SANS_REQUETE =
    "Un numéro de bon de livraison ou de commande, un client, une station, un sommier, un transporteur ou une facture.";
constexpr std::string_view SUR_TOUTE_LA_PERIODE = ", sur toute la période, rangés par nature.";
constexpr std::string_view UN_RESULTAT = "Un résultat";
constexpr std::string_view AUCUN_RESULTAT = "Aucun résultat";
constexpr std::string_view RESULTATS = "{n} résultats";
constexpr std::string_view RIEN_NE_CORRESPOND = "Rien ne correspond à « {q} », sur toute la période.";
constexpr std::string_view VOIR_LES = "Voir les {n} dans la liste";

constexpr std::string_view BON_DE_COMMANDE = "Bon de commande ";
constexpr std::string_view SOMMIER = "Sommier ";
constexpr std::string_view SOLDE = " · solde ";
constexpr std::string_view TRANSPORTEUR = "Transporteur";
constexpr std::string_view DESACTIVE = "Désactivé";
constexpr std::string_view FACTURE = "Facture ";
constexpr std::string_view ANNULEE = " · annulée";
constexpr std::string_view STATIONS = "{n} stations";
constexpr std::string_view POINT = " · ";

struct Groupe {
  std::string_view cle, titre, singulier, pluriel;
  bool aUneListe;
};
constexpr Groupe BONS{"bons", "Bons de livraison", "bon de livraison", "bons de livraison", true};
constexpr Groupe COMMANDES{"commandes", "Bons de commande", "bon de commande", "bons de commande", true};
constexpr Groupe CLIENTS{"clients", "Clients et stations", "client", "clients", true};
constexpr Groupe SOMMIERS{"sommiers", "Sommiers", "sommier", "sommiers", false};
constexpr Groupe TRANSPORTEURS{"transporteurs", "Transporteurs", "transporteur", "transporteurs", false};
constexpr Groupe FACTURES{"factures", "Factures", "facture", "factures", false};

using Index = std::map<std::string_view, const Json*, std::less<>>;

Index parId(const Json& lignes) {
  Index index;
  for (const Json& l : lignes) index.emplace(texteDe(l, "id"), &l);
  return index;
}

std::string_view nomDe(const Index& index, std::string_view id) {
  const auto trouve = index.find(id);
  return trouve == index.end() ? std::string_view() : texteDe(*trouve->second, "nom");
}

// The texts joined by blanks, reduced, contain the reduced query.
class Filtre {
 public:
  explicit Filtre(std::string_view cherche) : cherche_(cherche) {}

  bool retient(std::initializer_list<std::string_view> textes) const {
    std::string joint;
    for (const std::string_view t : textes) {
      if (!joint.empty()) joint += ' ';
      joint += t;
    }
    return nomPourChercher(joint).find(cherche_) != std::string::npos;
  }

 private:
  std::string cherche_;
};

// One group's results: how many, and the first PREMIERS rows.
class Resultats {
 public:
  explicit Resultats(const Groupe& groupe) : groupe_(groupe) {}

  // Counts one more result; true while its row is still to show.
  bool compter() { return nombre_++ < PREMIERS; }
  void montrer(std::string_view genre, std::string_view id, std::string titre, bool mono, std::string detail) {
    lignes_.push_back(
        {{"genre", genre}, {"id", id}, {"titre", std::move(titre)}, {"mono", mono}, {"detail", std::move(detail)}});
  }
  std::size_t nombre() const { return nombre_; }

  Json enJson() && {
    const bool voirTout = groupe_.aUneListe && nombre_ > PREMIERS;
    return {{"cle", groupe_.cle},
            {"titre", groupe_.titre},
            {"compte", socle::pluriel(static_cast<std::int64_t>(nombre_), groupe_.singulier, groupe_.pluriel)},
            {"nombre", nombre_},
            {"voirTout", voirTout ? Json(socle::remplacer(VOIR_LES, "{n}", std::to_string(nombre_))) : Json(nullptr)},
            {"lignes", std::move(lignes_)}};
  }

 private:
  const Groupe& groupe_;
  std::size_t nombre_ = 0;
  Json lignes_ = Json::array();
};

std::string joindre(std::initializer_list<std::string_view> textes) {
  std::string joint;
  for (const std::string_view t : textes) {
    if (t.empty()) continue;
    if (!joint.empty()) joint += POINT;
    joint += t;
  }
  return joint;
}

Resultats bons(const Json& lignes, const Filtre& filtre) {
  Resultats r(BONS);
  for (const Json& b : lignes) {
    if (!filtre.retient({texteDe(b, "numeroComplet"), texteDe(b, "client_nom"), texteDe(b, "station_nom"),
                         texteDe(b, "transporteur_nom"), texteDe(b, "immatriculation"), texteDe(b, "chauffeur_nom")}))
      continue;
    if (!r.compter()) continue;
    r.montrer("bon", texteDe(b, "id"), std::string(texteDe(b, "numeroComplet")), true,
              joindre({texteDe(b, "client_nom"), texteDe(b, "station_nom"),
                       socle::formaterLitres(entierDe(b, "quantite_litres"))}));
  }
  return r;
}

Resultats commandes(const Json& lignes, const Index& clients, const Filtre& filtre) {
  Resultats r(COMMANDES);
  for (const Json& c : lignes) {
    const std::string numero = numeroDeCommande(entierOuNulDe(c, "numero"));
    const std::string_view client = nomDe(clients, texteDe(c, "client_id"));
    if (!filtre.retient({numero, client}) || !r.compter()) continue;
    r.montrer("commande", texteDe(c, "id"), std::string(BON_DE_COMMANDE) + numero, false,
              joindre({client, socle::formaterLitres(entierDe(c, "quantite_litres"))}));
  }
  return r;
}

Resultats clients(const Json& lignes, const Json& stations, const Filtre& filtre) {
  std::map<std::string_view, std::vector<const Json*>, std::less<>> stationsDe;
  for (const Json& s : stations) stationsDe[texteDe(s, "client_id")].push_back(&s);
  Resultats r(CLIENTS);
  for (const Json& c : lignes) {
    const auto trouve = stationsDe.find(texteDe(c, "id"));
    const std::vector<const Json*> aucune;
    const std::vector<const Json*>& siennes = trouve == stationsDe.end() ? aucune : trouve->second;
    std::string textes(texteDe(c, "nom"));
    for (const Json* s : siennes)
      textes += " " + std::string(texteDe(*s, "nom")) + " " + std::string(texteDe(*s, "adresse"));
    if (!filtre.retient({textes}) || !r.compter()) continue;
    const std::string detail = siennes.size() > 1 ? socle::remplacer(STATIONS, "{n}", std::to_string(siennes.size()))
                               : siennes.empty()  ? std::string()
                                                  : std::string(texteDe(*siennes.front(), "nom"));
    r.montrer("client", texteDe(c, "id"), std::string(texteDe(c, "nom")), false, detail);
  }
  return r;
}

Resultats sommiers(const Json& lignes, const Filtre& filtre) {
  Resultats r(SOMMIERS);
  for (const Json& s : lignes) {
    if (!filtre.retient({texteDe(s, "code"), texteDe(s, "reference_sgp"), texteDe(s, "bateau")}) || !r.compter())
      continue;
    r.montrer("sommier", texteDe(s, "id"), std::string(SOMMIER) + std::string(texteDe(s, "code")), false,
              std::string(texteDe(s, "bateau")) + std::string(SOLDE) + socle::formaterLitres(entierDe(s, "solde")));
  }
  return r;
}

Resultats transporteurs(const Json& lignes, const Filtre& filtre) {
  Resultats r(TRANSPORTEURS);
  for (const Json& t : lignes) {
    if (!filtre.retient({texteDe(t, "nom")}) || !r.compter()) continue;
    r.montrer("transporteur", texteDe(t, "id"), std::string(texteDe(t, "nom")), false,
              std::string(ouiDe(t, "actif") ? TRANSPORTEUR : DESACTIVE));
  }
  return r;
}

Resultats factures(const DonneesDeLaRecherche& d, const Index& transporteurs, const Filtre& filtre) {
  const std::string_view prefixe =
      d.reglages.is_array() && !d.reglages.empty() ? texteDe(d.reglages.front(), "prefixe_bons") : std::string_view();
  Resultats r(FACTURES);
  for (const Json& f : d.facturesClients) {
    const std::string numero = formaterNumeroFacture(prefixe, entierOuNulDe(f, "annee"), entierOuNulDe(f, "numero"));
    if (!filtre.retient({numero, texteDe(f, "client_nom")}) || !r.compter()) continue;
    r.montrer(
        "facture_client", texteDe(f, "id"), std::string(FACTURE) + numero, false,
        std::string(texteDe(f, "client_nom")) + (renseigne(f, "annule_le") ? std::string(ANNULEE) : std::string()));
  }
  for (const Json& f : d.facturesTransporteur) {
    const std::string_view transporteur = nomDe(transporteurs, texteDe(f, "transporteur_id"));
    if (!filtre.retient({texteDe(f, "numero"), transporteur}) || !r.compter()) continue;
    r.montrer("facture_transporteur", texteDe(f, "id"), std::string(FACTURE) + std::string(texteDe(f, "numero")), false,
              std::string(transporteur));
  }
  for (const Json& f : d.facturesRecues) {
    if (!filtre.retient({texteDe(f, "numero"), texteDe(f, "emetteur"), texteDe(f, "objet")}) || !r.compter()) continue;
    r.montrer("facture_recue", texteDe(f, "id"), std::string(FACTURE) + std::string(texteDe(f, "numero")), false,
              std::string(texteDe(f, "emetteur")) + std::string(POINT) + socle::formaterFrancs(entierDe(f, "montant")));
  }
  return r;
}

std::string chapeau(std::size_t total) {
  const std::string nombre =
      total == 0   ? std::string(AUCUN_RESULTAT)
      : total == 1 ? std::string(UN_RESULTAT)
                   : socle::remplacer(RESULTATS, "{n}", socle::formaterEntier(static_cast<std::int64_t>(total)));
  return nombre + std::string(SUR_TOUTE_LA_PERIODE);
}

}  // namespace

Json rechercheDuMarketeur(const DonneesDeLaRecherche& d, std::string_view requete) {
  const std::string q(socle::unicode::rogner(requete));
  if (q.empty()) {
    return {
        {"requete", q}, {"titre", RECHERCHE}, {"chapeau", SANS_REQUETE}, {"vide", nullptr}, {"groupes", Json::array()}};
  }
  const Filtre filtre(nomPourChercher(q));
  const Index parClient = parId(d.clients);
  const Index parTransporteur = parId(d.transporteurs);
  std::vector<Resultats> tous;
  tous.push_back(bons(d.bons, filtre));
  tous.push_back(commandes(d.commandes, parClient, filtre));
  tous.push_back(clients(d.clients, d.stations, filtre));
  tous.push_back(sommiers(d.sommiers, filtre));
  tous.push_back(transporteurs(d.transporteurs, filtre));
  tous.push_back(factures(d, parTransporteur, filtre));
  std::size_t total = 0;
  Json groupes = Json::array();
  for (Resultats& r : tous) {
    total += r.nombre();
    if (r.nombre() > 0) groupes.push_back(std::move(r).enJson());
  }
  return {{"requete", q},
          {"titre", socle::remplacer(RESULTATS_POUR, "{q}", q)},
          {"chapeau", chapeau(total)},
          {"vide", total == 0 ? Json(socle::remplacer(RIEN_NE_CORRESPOND, "{q}", q)) : Json(nullptr)},
          {"groupes", std::move(groupes)}};
}

}  // namespace ambrelune::marketeur
