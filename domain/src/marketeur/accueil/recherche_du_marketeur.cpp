/*
 * The search runs in two steps: each table's texts are first flattened into one reduced string
 * with the offset where each row starts, then the query is looked up in that string and each hit
 * is turned back into a row rank. The rank is used to read the row itself, so both steps must be
 * given the same rows in the same order, and both reduce text through nomPourChercher. Hits are
 * gathered by group, with the three invoice tables sharing one, and the sum over the groups gives
 * the heading and the sentence for no result.
 */
#include "marketeur/accueil/recherche_du_marketeur.h"

#include <algorithm>
#include <functional>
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
    "Un numéro de bon de livraison ou de commande, un client, une station, un sommier, un transporteur ou une "
    "facture.";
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
// Between two rows' texts in an index: a match that runs over it is no match.
constexpr char ENTRE_DEUX = '\n';

// `aUneListe` decides whether the group may offer its "Voir les" link. The texts are views on
// literals, so a group costs nothing to copy or refer to.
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

// The indexes of textesDeLaRecherche, in its order.
enum IndexDeRecherche : std::size_t {
  t_bons,
  t_commandes,
  t_clients,
  t_sommiers,
  t_transporteurs,
  t_factures_clients,
  t_factures_transporteur,
  t_factures_recues
};

using Noms = std::map<std::string_view, std::string_view, std::less<>>;
using StationsDuClient = std::map<std::string_view, std::vector<const Json*>, std::less<>>;

// The map holds views into the rows, not copies, so the rows must outlive it. If an id comes
// twice, emplace keeps the first name.
Noms nomsParId(const Json& lignes) {
  Noms noms;
  for (const Json& l : lignes) noms.emplace(texteDe(l, "id"), texteDe(l, "nom"));
  return noms;
}

// An unknown id gives an empty name, which joindre then leaves out of a detail.
std::string_view nomDe(const Noms& noms, std::string_view id) {
  const auto trouve = noms.find(id);
  return trouve == noms.end() ? std::string_view() : trouve->second;
}

// The shared empty vector lets a client without stations be answered by reference, like the
// others.
const std::vector<const Json*>& stationsDe(const StationsDuClient& stations, std::string_view client) {
  static const std::vector<const Json*> aucune;
  const auto trouve = stations.find(client);
  return trouve == stations.end() ? aucune : trouve->second;
}

// Without a settings row the prefix is empty, and invoice numbers are still formatted.
std::string_view prefixeDes(const Json& reglages) {
  return reglages.is_array() && !reglages.empty() ? texteDe(reglages.front(), "prefixe_bons") : std::string_view();
}

// What the rows are known by, read once for both steps.
struct Lus {
  // These are views and pointers into the DonneesDeLaRecherche rows, so a Lus must not outlive
  // them.
  Noms clients, transporteurs;
  StationsDuClient stations;
  std::string_view prefixe;

  explicit Lus(const DonneesDeLaRecherche& d)
      : clients(nomsParId(d.clients)), transporteurs(nomsParId(d.transporteurs)), prefixe(prefixeDes(d.reglages)) {
    // Stations are grouped under their client in row order, so the first of a vector is the
    // client's first station in the table.
    for (const Json& s : d.stations) stations[texteDe(s, "client_id")].push_back(&s);
  }
};

// The number is not stored as displayed: it is formatted from the prefix, the year and the rank in
// the year, and both the index and the result title go through here so that they agree.
std::string numeroDeFacture(const Json& f, const Lus& lus) {
  return formaterNumeroFacture(lus.prefixe, entierOuNulDe(f, "annee"), entierOuNulDe(f, "numero"));
}

// The rows' texts joined by blanks, reduced, one row after the other.
Json indexDe(const Json& lignes, const std::function<std::vector<std::string>(const Json&)>& textes) {
  std::string texte;
  Json debuts = Json::array();
  for (const Json& ligne : lignes) {
    // Offsets are byte positions taken before the row is added. Rows reduced to "abc" and "de"
    // give the text "abc\nde\n" and the starts 0, 4, and then 7 from the closing push.
    debuts.push_back(texte.size());
    std::string joint;
    for (const std::string& t : textes(ligne)) {
      if (!joint.empty()) joint += ' ';
      joint += t;
    }
    texte += nomPourChercher(joint);
    // The separator is written even after an empty row, which keeps the starts strictly increasing
    // and gives each row its own offset.
    texte += ENTRE_DEUX;
  }
  // Thanks to this extra entry the last row needs no special case: row i ends just before the
  // separator at debuts[i + 1] - 1.
  debuts.push_back(texte.size());
  return {{"texte", std::move(texte)}, {"debuts", std::move(debuts)}};
}

// The conversion matters for the `std::vector{...}` lists below: with plain views they would
// deduce a vector of string_view, which is not what indexDe's callback returns.
std::string s(std::string_view t) { return std::string(t); }

// The ranks of the rows whose text holds the query, in order.
std::vector<std::size_t> rangsTrouves(const Json& index, std::string_view cherche) {
  // Taken by reference, because this string holds the whole table and would otherwise be copied at
  // each search.
  const std::string& texte = index.at("texte").get_ref<const std::string&>();
  const Json& debuts = index.at("debuts");
  const auto debut = [&debuts](std::size_t rang) { return debuts[rang].get<std::size_t>(); };
  std::vector<std::size_t> rangs;
  // A table without rows has only its closing offset. The binary search below needs at least one
  // start and one end.
  if (debuts.size() < 2) return rangs;
  std::size_t depuis = 0;
  // One pass over the text finds the matches in increasing position, so the ranks come out in row
  // order. With "abc\nde\n" and the query "de", the match is at 4, the search settles on row 1,
  // its end is 6, and 4 + 2 fits, so rank 1 is kept.
  for (std::size_t trouve = texte.find(cherche); trouve != std::string::npos; trouve = texte.find(cherche, depuis)) {
    // The row holding the match: the last whose start is not after it.
    std::size_t bas = 0, haut = debuts.size() - 1;
    // The loop keeps debut(bas) <= trouve, and `haut` either past the match or on the closing
    // offset. It stops when the two are neighbours, which leaves `bas` on the row holding the
    // match.
    while (haut - bas > 1) {
      const std::size_t milieu = (bas + haut) / 2;
      (debut(milieu) <= trouve ? bas : haut) = milieu;
    }
    const std::size_t fin = debut(bas + 1) - 1;  // before the separator
    if (trouve + cherche.size() <= fin) {
      rangs.push_back(bas);
      // Jumping past the separator means a row that contains the query several times is counted
      // once.
      depuis = fin + 1;
    } else {
      // The match ran over the separator. The scan moves by one byte only, because a valid match
      // may begin just after this one's start.
      depuis = trouve + 1;
    }
  }
  return rangs;
}

// `genre` and `id` are views, the latter into the row, while the built texts are owned. The line
// is turned into Json straight away in Resultats::ajouter, which copies the views.
struct LigneTrouvee {
  std::string_view genre, id;
  std::string titre;
  bool mono;
  std::string detail;
};

// One group: how many results, and the first PREMIERS rows.
class Resultats {
 public:
  explicit Resultats(const Groupe& groupe) : groupe_(groupe) {}

  // The group's results in that table: its rows at those ranks, the first ones shown by `ligne`.
  void ajouter(const Json& lignes, const std::vector<std::size_t>& rangs,
               const std::function<LigneTrouvee(const Json&)>& ligne) {
    for (const std::size_t rang : rangs) {
      // The count goes up for each rank, shown or not: with 8 ranks, `nombre_` ends at 8 while 5
      // lines are built. It also carries over between calls, so 3 client invoices followed by 4
      // carrier invoices show 3 and then 2.
      if (nombre_++ >= PREMIERS) continue;
      // `at` throws if the rank is beyond the table, which is what an index built over a longer
      // table would lead to.
      LigneTrouvee l = ligne(lignes.at(rang));
      lignes_.push_back({{"genre", l.genre},
                         {"id", l.id},
                         {"titre", std::move(l.titre)},
                         {"mono", l.mono},
                         {"detail", std::move(l.detail)}});
    }
  }
  std::size_t nombre() const { return nombre_; }

  // The lines are moved out, hence the && qualifier: it can only be called on a Resultats that is
  // being given up.
  Json enJson() && {
    // Exactly PREMIERS results are all visible already, so the link starts at 6.
    const bool voirTout = groupe_.aUneListe && nombre_ > PREMIERS;
    return {{"cle", groupe_.cle},
            {"titre", groupe_.titre},
            {"compte", socle::pluriel(static_cast<std::int64_t>(nombre_), groupe_.singulier, groupe_.pluriel)},
            {"nombre", nombre_},
            {"voirTout", voirTout ? Json(socle::remplacer(VOIR_LES, "{n}", std::to_string(nombre_))) : Json(nullptr)},
            {"lignes", std::move(lignes_)}};
  }

 private:
  // Only a reference is kept. The groups passed in are namespace constants, which outlive any
  // Resultats.
  const Groupe& groupe_;
  std::size_t nombre_ = 0;
  Json lignes_ = Json::array();
};

// Empty texts are skipped along with their separator: "A", "" and "B" give "A · B".
std::string joindre(std::initializer_list<std::string_view> textes) {
  std::string joint;
  for (const std::string_view t : textes) {
    if (t.empty()) continue;
    if (!joint.empty()) joint += POINT;
    joint += t;
  }
  return joint;
}

// Zero and one have their own wording. From two on, the total is formatted as a number inside the
// plural sentence.
std::string chapeau(std::size_t total) {
  const std::string nombre =
      total == 0   ? std::string(AUCUN_RESULTAT)
      : total == 1 ? std::string(UN_RESULTAT)
                   : socle::remplacer(RESULTATS, "{n}", socle::formaterEntier(static_cast<std::int64_t>(total)));
  return nombre + std::string(SUR_TOUTE_LA_PERIODE);
}

}  // namespace

Json textesDeLaRecherche(const DonneesDeLaRecherche& d) {
  const Lus lus(d);
  // The pushes must follow IndexDeRecherche, since rechercheDuMarketeur picks an index by
  // position. Swapping two of them would turn the hits of one table into ranks of another.
  Json index = Json::array();
  index.push_back(indexDe(d.bons, [](const Json& b) {
    return std::vector{s(texteDe(b, "numeroComplet")),   s(texteDe(b, "client_nom")),
                       s(texteDe(b, "station_nom")),     s(texteDe(b, "transporteur_nom")),
                       s(texteDe(b, "immatriculation")), s(texteDe(b, "chauffeur_nom"))};
  }));
  // The order row holds only the client's id, so the name is looked up to let an order be found by
  // its client.
  index.push_back(indexDe(d.commandes, [&lus](const Json& c) {
    return std::vector{numeroDeCommande(entierOuNulDe(c, "numero")), s(nomDe(lus.clients, texteDe(c, "client_id")))};
  }));
  // Station names and addresses go into the client's own text: a search for a station therefore
  // answers with its client.
  index.push_back(indexDe(d.clients, [&lus](const Json& c) {
    std::vector<std::string> textes{s(texteDe(c, "nom"))};
    for (const Json* station : stationsDe(lus.stations, texteDe(c, "id"))) {
      textes.push_back(s(texteDe(*station, "nom")));
      textes.push_back(s(texteDe(*station, "adresse")));
    }
    return textes;
  }));
  index.push_back(indexDe(d.sommiers, [](const Json& so) {
    return std::vector{s(texteDe(so, "code")), s(texteDe(so, "reference_sgp")), s(texteDe(so, "bateau"))};
  }));
  index.push_back(indexDe(d.transporteurs, [](const Json& t) { return std::vector{s(texteDe(t, "nom"))}; }));
  // The formatted number is part of the text, so this index depends on the settings' prefix as
  // well as on the invoices.
  index.push_back(indexDe(d.facturesClients, [&lus](const Json& f) {
    return std::vector{numeroDeFacture(f, lus), s(texteDe(f, "client_nom"))};
  }));
  // Here `numero` is read as a ready-made text, unlike the client invoices' number, and the
  // carrier's name is looked up by its id.
  index.push_back(indexDe(d.facturesTransporteur, [&lus](const Json& f) {
    return std::vector{s(texteDe(f, "numero")), s(nomDe(lus.transporteurs, texteDe(f, "transporteur_id")))};
  }));
  index.push_back(indexDe(d.facturesRecues, [](const Json& f) {
    return std::vector{s(texteDe(f, "numero")), s(texteDe(f, "emetteur")), s(texteDe(f, "objet"))};
  }));
  return index;
}

Json rechercheDuMarketeur(const DonneesDeLaRecherche& d, const Json& textes, std::string_view requete) {
  const std::string q(socle::unicode::rogner(requete));
  // A query of blanks alone gets the same five keys as any answer, with the hint as its heading
  // and no group, so the caller needs no separate case.
  if (q.empty()) {
    return {
        {"requete", q}, {"titre", RECHERCHE}, {"chapeau", SANS_REQUETE}, {"vide", nullptr}, {"groupes", Json::array()}};
  }
  // The indexes hold reduced text, so the query must go through the same reduction or it would
  // miss. The trimmed `q` is kept apart for the sentences shown to the person.
  const std::string cherche = nomPourChercher(q);
  const Lus lus(d);
  const auto trouves = [&](IndexDeRecherche table) { return rangsTrouves(textes.at(table), cherche); };

  std::vector<Resultats> groupes;
  // Room for the six groups up front means no emplace_back moves the earlier ones. A group added
  // after `factures` would need this figure raised to keep that reference valid.
  groupes.reserve(6);
  // The order of these blocks is the order of the groups in the answer.
  groupes.emplace_back(BONS).ajouter(d.bons, trouves(t_bons), [](const Json& b) {
    return LigneTrouvee{"bon", texteDe(b, "id"), s(texteDe(b, "numeroComplet")), true,
                        joindre({texteDe(b, "client_nom"), texteDe(b, "station_nom"),
                                 socle::formaterLitres(entierDe(b, "quantite_litres"))})};
  });
  groupes.emplace_back(COMMANDES).ajouter(d.commandes, trouves(t_commandes), [&lus](const Json& c) {
    return LigneTrouvee{
        "commande", texteDe(c, "id"), s(BON_DE_COMMANDE) + numeroDeCommande(entierOuNulDe(c, "numero")), false,
        joindre({nomDe(lus.clients, texteDe(c, "client_id")), socle::formaterLitres(entierDe(c, "quantite_litres"))})};
  });
  groupes.emplace_back(CLIENTS).ajouter(d.clients, trouves(t_clients), [&lus](const Json& c) {
    const auto& siennes = stationsDe(lus.stations, texteDe(c, "id"));
    // Several stations give their number, such as "3 stations", a single one gives its name, and
    // none leaves the detail empty.
    std::string detail = siennes.size() > 1 ? socle::remplacer(STATIONS, "{n}", std::to_string(siennes.size()))
                         : siennes.empty()  ? std::string()
                                            : s(texteDe(*siennes.front(), "nom"));
    return LigneTrouvee{"client", texteDe(c, "id"), s(texteDe(c, "nom")), false, std::move(detail)};
  });
  groupes.emplace_back(SOMMIERS).ajouter(d.sommiers, trouves(t_sommiers), [](const Json& so) {
    return LigneTrouvee{"sommier", texteDe(so, "id"), s(SOMMIER) + s(texteDe(so, "code")), false,
                        s(texteDe(so, "bateau")) + s(SOLDE) + socle::formaterLitres(entierDe(so, "solde"))};
  });
  // Carriers that are not active are found too, and their detail says so in place of the usual
  // word.
  groupes.emplace_back(TRANSPORTEURS).ajouter(d.transporteurs, trouves(t_transporteurs), [](const Json& t) {
    return LigneTrouvee{"transporteur", texteDe(t, "id"), s(texteDe(t, "nom")), false,
                        s(ouiDe(t, "actif") ? TRANSPORTEUR : DESACTIVE)};
  });
  // The three invoice tables feed this one Resultats, so they share its count and its PREMIERS
  // lines, client invoices first, then the carriers', then the received ones.
  Resultats& factures = groupes.emplace_back(FACTURES);
  // Cancelled invoices stay in the results and are marked after the client's name.
  factures.ajouter(d.facturesClients, trouves(t_factures_clients), [&lus](const Json& f) {
    return LigneTrouvee{"facture_client", texteDe(f, "id"), s(FACTURE) + numeroDeFacture(f, lus), false,
                        s(texteDe(f, "client_nom")) + (renseigne(f, "annule_le") ? s(ANNULEE) : std::string())};
  });
  factures.ajouter(d.facturesTransporteur, trouves(t_factures_transporteur), [&lus](const Json& f) {
    return LigneTrouvee{"facture_transporteur", texteDe(f, "id"), s(FACTURE) + s(texteDe(f, "numero")), false,
                        s(nomDe(lus.transporteurs, texteDe(f, "transporteur_id")))};
  });
  factures.ajouter(d.facturesRecues, trouves(t_factures_recues), [](const Json& f) {
    return LigneTrouvee{"facture_recue", texteDe(f, "id"), s(FACTURE) + s(texteDe(f, "numero")), false,
                        s(texteDe(f, "emetteur")) + s(POINT) + socle::formaterFrancs(entierDe(f, "montant"))};
  });

  std::size_t total = 0;
  Json resultats = Json::array();
  for (Resultats& r : groupes) {
    total += r.nombre();
    // Empty groups are dropped here. enJson empties the group of its lines, so it comes last for
    // each one.
    if (r.nombre() > 0) resultats.push_back(std::move(r).enJson());
  }
  return {{"requete", q},
          {"titre", socle::remplacer(RESULTATS_POUR, "{q}", q)},
          {"chapeau", chapeau(total)},
          {"vide", total == 0 ? Json(socle::remplacer(RIEN_NE_CORRESPOND, "{q}", q)) : Json(nullptr)},
          {"groupes", std::move(resultats)}};
}

}  // namespace ambrelune::marketeur
