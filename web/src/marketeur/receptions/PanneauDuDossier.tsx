// The panel beside a supply file's card: SONAP's invoice for a file with a ship; for a file awaiting its
// ship whose product runs low, why it presses; otherwise the other open files. The other files come
// without their notes; the file's invoices with their payments are read for this file alone.
import type { ReactNode } from 'react';
import { Carre, type NomIcone, type Ton } from '../../design';
import { Lien } from '../../design/Lien';
import {
  ajouterJours,
  argentDeLaFactureRecue,
  type DossierDeLArrivee,
  type DossierVu,
  diviserArrondi,
  ecartAvecLeCalcul,
  echeanceFactureSonap,
  enumeration,
  formaterDate,
  formaterEntier,
  formaterLitres,
  formaterTonnes,
  joursEntre,
  type LigneFacturesRecues,
  type LignePaiementsFactures,
  leProduit,
  majuscule,
  montantFactureSonap,
  nomDuMois,
  type PaiementDeFacture,
  pluriel,
  sommierAncien,
} from '../../domaine';
import { useRequete } from '../../donnees/lectures';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { useReglages } from '../lectures/reglages';
import { useDossiersDeLArrivee } from './lectures';
import * as T from './textesDuPanneau';

/** The reminder window of due days when the company's settings are not read, as a new company's settings say. */
const RAPPEL_SANS_REGLAGES = 7;
const PAIEMENTS_DU_DOSSIER = `SELECT * FROM paiements_factures WHERE facture_recue_id IN
  (SELECT id FROM factures_recues WHERE dossier_id = ?) ORDER BY date_paiement, cree_le`;

interface ProprietesPanneau {
  vu: DossierVu;
  /** The depot exit price of the file's product, in centimes per litre, or null. */
  prix: number | null;
  saisie: boolean;
}

export function PanneauDuDossier({ vu, du, prix, saisie }: ProprietesPanneau & { du: string }) {
  const { dossiers } = useDossiersDeLArrivee();
  if (vu.receptions.length > 0) return <FactureDeLaSonap vu={vu} prix={prix} saisie={saisie} />;
  if (vu.produitBas) return <PourquoiIlPresse vu={vu} du={du} dossiers={dossiers} />;
  return <AutresDossiers vu={vu} dossiers={dossiers} />;
}

function Panneau({ titre, phrase, children }: { titre: string; phrase?: string; children: ReactNode }) {
  return (
    <aside className="card panneau-du-dossier" aria-label={titre}>
      <h2>{titre}</h2>
      {phrase && <p className="sous">{phrase}</p>}
      {children}
    </aside>
  );
}

const argentDe = (facture: LigneFacturesRecues, paiements: readonly LignePaiementsFactures[]) =>
  argentDeLaFactureRecue([{ ...facture, paiements: paiements.filter((p) => p.facture_recue_id === facture.id) as unknown as PaiementDeFacture[] }])[0]!;

function FactureDeLaSonap({ vu, prix, saisie }: ProprietesPanneau) {
  const jour = aujourdhui();
  const { reglages } = useReglages();
  const { lignes: paiements } = useRequete<LignePaiementsFactures>(PAIEMENTS_DU_DOSSIER, [vu.dossier.id]);
  const rappel = reglages?.rappel_echeance_jours ?? RAPPEL_SANS_REGLAGES;
  const { facture } = vu;
  const premier = vu.receptions[0]!;
  const echeance = facture ? ajouterJours(facture.datee_du, facture.delai_jours) : echeanceFactureSonap(premier.arrivee_le ?? jour);
  const jours = echeance ? joursEntre(jour, echeance) : null;
  const argent = facture ? argentDe(facture, paiements) : null;
  const payee = argent !== null && argent.reste === 0;
  const proche = !payee && jours !== null && jours >= 0 && jours <= rappel;
  const attendu = prix === null ? null : montantFactureSonap(vu.recu, prix);
  const ligneDEcheance = payee
    ? T.PAYEE_LE.replace('{date}', argent.dernier ? formaterDate(argent.dernier.date_paiement) : '')
    : T.ECHEANCE_LE.replace('{date}', echeance ? formaterDate(echeance) : '') +
      (proche ? T.DANS.replace('{n jour(s)}', pluriel(jours!, 'jour')) : '') +
      (argent && argent.paye > 0 ? T.PAYEE_EN_PARTIE.replace('{n}', formaterEntier(argent.reste)) : '');
  const autres = vu.factures.filter((f) => f.id !== facture?.id);
  const arriveeRecente = premier.arrivee_le !== null && (joursEntre(premier.arrivee_le, jour) ?? rappel + 1) <= rappel;
  return (
    <Panneau titre={T.LA_FACTURE_DE_LA_SONAP}>
      <dl className="lignes-du-panneau">
        <dt>{T.FACTURE}</dt>
        <dd>{facture?.numero ?? T.PAS_ENCORE_SAISIE}</dd>
        <dt>{T.MONTANT_DE_LA_FACTURE}</dt>
        <dd>{facture ? T.N_GNF.replace('{n}', formaterEntier(facture.montant)) : T.RIEN}</dd>
        {attendu !== null && prix !== null && (
          <>
            <dt>
              {T.ATTENDU_SANS_VALEUR}
              <span className="sous">
                {T.LITRES_DES_SOMMIERS.replace('{francs par litre}', formaterEntier(diviserArrondi(prix, 100)))}
                {facture && facture.montant !== attendu ? `, ${ecartAvecLeCalcul(facture.montant, attendu)}` : ''}
              </span>
            </dt>
            <dd>{T.N_GNF.replace('{n}', formaterEntier(attendu))}</dd>
          </>
        )}
        <dt>{T.ECHEANCE}</dt>
        <dd>{ligneDEcheance}</dd>
      </dl>
      {autres.length > 0 && (
        <>
          <h3>{T.SES_AUTRES_FACTURES}</h3>
          <ul className="autres-factures">
            {autres.map((f) => {
              const a = argentDe(f, paiements);
              const etat = a.reste === 0 ? T.PAYEE_LE.replace('{date}', a.dernier ? formaterDate(a.dernier.date_paiement) : '') : a.paye > 0 ? T.RESTE.replace('{n}', formaterEntier(a.reste)) : T.A_PAYER;
              return (
                <li key={f.id}>
                  {T.AUTRE_FACTURE.replace('{émetteur}', f.emetteur).replace('{numéro}', f.numero ?? T.RIEN).replace('{montant}', formaterEntier(f.montant))}
                  {etat}
                </li>
              );
            })}
          </ul>
        </>
      )}
      <div className="liens-du-panneau">
        <Lien vers={M.facturesDuDossier(vu.dossier.id)}>{T.VOIR_LES_FACTURES}</Lien>
        {saisie && arriveeRecente && <Lien vers={M.receptionArrivee(vu.dossier.id, premier.id)}>{T.LA_SAISIE_DE_L_ARRIVEE}</Lien>}
      </div>
    </Panneau>
  );
}

function PourquoiIlPresse({ vu, du, dossiers }: { vu: DossierVu; du: string; dossiers: readonly DossierDeLArrivee[] }) {
  const duProduit = dossiers.filter((d) => d.produit.id === vu.produit.id && d.receptions.length > 0);
  const ouverts = duProduit.flatMap((d) => d.sommiers.filter((s) => s.solde > 0 && s.ferme_le === null).map((s) => ({ s, d })));
  const litres = formaterLitres(ouverts.reduce((n, o) => n + o.s.solde, 0));
  const lePlusGrand = ouverts.reduce<(typeof ouverts)[number] | null>((m, o) => (m === null || o.s.solde > m.s.solde ? o : m), null);
  const enCours = dossiers.find((d) => d.dossier.id !== vu.dossier.id && d.produit.id === vu.produit.id && d.receptions.length === 0);
  const leProduitNomme = majuscule(leProduit(vu.produit.nom ?? vu.produit.id));
  const phrase =
    (ouverts.length === 1
      ? T.PLUS_QUE_UN.replace('{Le produit}', leProduitNomme).replace('{litres}', litres).replace('{code}', ouverts[0]!.s.code)
      : T.PLUS_QUE.replace('{Le produit}', leProduitNomme).replace('{litres}', litres).replace('{n}', String(ouverts.length))) +
    T.PAS_SERVIE.replace('{du produit}', du).replace('{litres}', litres);
  return (
    <Panneau titre={T.POURQUOI_CE_DOSSIER_PRESSE}>
      <p>{phrase}</p>
      <div className="liens-du-panneau">
        {lePlusGrand && <Lien vers={M.reception(lePlusGrand.d.dossier.id)}>{T.LE_DOSSIER_NOMME.replace('{nom}', lePlusGrand.d.nom)}</Lien>}
        {enCours && (
          <Lien vers={M.reception(enCours.dossier.id)}>
            {T.LE_DOSSIER_EN_COURS.replace('{produit}', (vu.produit.nom ?? vu.produit.id).toLocaleLowerCase('fr'))}
          </Lien>
        )}
      </div>
    </Panneau>
  );
}

/** The square of another file: waiting for its ship, in gap, running low, or with its sommiers. */
function marque(d: DossierDeLArrivee): { ton: Ton; icone: NomIcone } {
  if (d.receptions.length === 0) return { ton: 'pe', icone: 'horloge' };
  if (d.enEcart) return { ton: 'er', icone: 'alerte' };
  if (d.etat === 'bientot_epuise') return { ton: 'al', icone: 'alerte' };
  return { ton: 'ok', icone: 'sommiers' };
}

function detailDe(d: DossierDeLArrivee, jour: string): string {
  if (d.receptions.length === 0) {
    const { pretention_tonnes: demandees, validee_tonnes: validees } = d.dossier;
    if (d.etat === 'validation_attendue' && demandees !== null) return T.DEMANDEES_VALIDATION_ATTENDUE.replace('{t}', formaterTonnes(demandees));
    if (d.etat === 'proforma_attendue' && validees !== null) return T.VALIDEES_PROFORMA_ATTENDUE.replace('{t}', formaterTonnes(validees));
    const tonnes = validees ?? demandees;
    return tonnes === null ? T.RIEN : T.T_VALIDEES.replace('{t}', formaterTonnes(tonnes));
  }
  const anciens = sommierAncien(
    d.sommiers.map((s) => s.ouvert_le),
    jour,
  );
  const ancien = d.sommiers.find((_, rang) => anciens[rang]);
  return (
    enumeration(d.sommiers.map((s) => s.code)) +
    (ancien ? T.DE_MOIS.replace('{mois}', nomDuMois(ancien.ouvert_le)) : '') +
    T.RESTE_LITRES.replace('{litres}', formaterLitres(d.solde)) +
    (d.enEcart ? T.ECART_SGP : '')
  );
}

function AutresDossiers({ vu, dossiers }: { vu: DossierVu; dossiers: readonly DossierDeLArrivee[] }) {
  const jour = aujourdhui();
  const autres = dossiers.filter((d) => d.dossier.id !== vu.dossier.id && d.etat !== 'clos');
  return (
    <Panneau titre={T.LES_AUTRES_DOSSIERS} phrase={T.PLUSIEURS_A_LA_FOIS}>
      {autres.length === 0 ? (
        <p>{T.AUCUN_AUTRE}</p>
      ) : (
        <ul className="autres-dossiers">
          {autres.map((d) => (
            <li key={d.dossier.id}>
              <Carre {...marque(d)} />
              <div>
                <Lien vers={M.reception(d.dossier.id)}>{d.nom}</Lien>
                <div className="sous">{detailDe(d, jour)}</div>
              </div>
            </li>
          ))}
        </ul>
      )}
    </Panneau>
  );
}
