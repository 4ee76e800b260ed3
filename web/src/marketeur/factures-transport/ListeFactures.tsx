// The carrier invoice list: four figures over every invoice, the period, carrier and search, the tabs and the
// grouping, all kept in the address, and the invoices of the tab with what remains to pay. The worker computes
// the figures, counters, rows, groups and sentences beside the notes; the page receives what it shows.
import { Fragment, useMemo } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import {
  type ChoixDeLaListeDesFacturesTransport,
  type GroupeDesFacturesTransport,
  type LigneDesFacturesTransport,
  type ListeDesFacturesTransport,
  type OngletFacturesTransport,
} from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import {
  BarreDeListe,
  ChiffresDeListe,
  ChoixPeriode,
  type FiltreDeLaBarre,
  Groupement,
  OngletsDeListe,
  useChoixDeListe,
  useChoixFacultatifDansLAdresse,
  useListe,
  VideDeListe,
} from '../../socle/listes';
import { SiSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { lectureDeLaListeDesFacturesTransport } from './lectures';
import './facturesTransport.css';

const TITRE = 'Factures des transporteurs';
const PHRASE =
  'Une facture arrive sur papier, pour les bons de livraison que le transporteur a livrés. Saisissez-la, contrôlez-la contre vos bons de livraison, puis payez-la.';
const NOTE =
  "La retenue de TVA (9 % du transport hors TVA) ne vaut que pour un transporteur qui a la clé TVA. Un bon de livraison n'est payé que lorsque son bon de retour est revenu.";
const ONGLETS: readonly OngletFacturesTransport[] = ['toutes', 'a_controler', 'bloquees', 'a_payer', 'payees'];
const LIBELLES_DES_ONGLETS: Record<OngletFacturesTransport, string> = {
  toutes: 'Toutes',
  a_controler: 'À contrôler',
  bloquees: 'Bloquées',
  a_payer: 'À payer',
  payees: 'Payées',
};
const CLES_DES_FILTRES = ['transporteur'] as const;
const FILTRES: readonly FiltreDeLaBarre<(typeof CLES_DES_FILTRES)[number]>[] = [
  { cle: 'transporteur', libelle: 'Transporteur', tous: 'Tous les transporteurs', indice: 'Nom du transporteur' },
];
const GROUPES: readonly GroupeDesFacturesTransport[] = ['transporteur', 'mois'];
const CHOIX_DES_GROUPES = [
  { valeur: 'transporteur' as const, libelle: 'Par transporteur' },
  { valeur: 'mois' as const, libelle: 'Par mois' },
];
const COLONNES = ['Facture', 'Bons de livraison', 'Net à payer', 'État', ''] as const;

/** Where a figure leads. */
function versLeChiffre({ vers }: ListeDesFacturesTransport['chiffres'][number]): string {
  if (vers.ecran === 'facture' && vers.id) return M.factureTransport(vers.id);
  if (vers.ecran === 'bon' && vers.id) return M.bon(vers.id);
  return M.facturesTransport;
}

export function ListeFactures() {
  const liste = useChoixDeListe(ONGLETS, 'toutes', CLES_DES_FILTRES);
  const [groupe, poserGroupe] = useChoixFacultatifDansLAdresse('groupe', GROUPES);
  const { periode, recherche, onglet, transporteur } = liste.choix;
  const choix: ChoixDeLaListeDesFacturesTransport = useMemo(
    () => ({ periode, recherche, onglet, transporteur, groupe }),
    [periode, recherche, onglet, transporteur, groupe],
  );
  const { valeur: vue, pret } = useLectureSuivie(lectureDeLaListeDesFacturesTransport(useAbonne(), choix));
  const enTete = (
    <EnTeteArgent
      fil={TITRE}
      titre={TITRE}
      phrase={PHRASE}
      actions={
        <SiSaisie zone="factures_transporteurs">
          <Lien vers={M.factureTransportNouvelle} className="btn p">
            <Icone nom="plus" />
            Nouvelle facture
          </Lien>
        </SiSaisie>
      }
      choixPeriode={<ChoixPeriode valeur={periode} onChange={liste.poserPeriode} droite />}
    />
  );
  if (!vue) {
    return (
      <div className="liste-a-onglets">
        {enTete}
        <section className="card" aria-busy="true" aria-label="Liste des factures des transporteurs" />
      </div>
    );
  }
  return (
    <div className="liste-a-onglets">
      {enTete}
      <ChiffresDeListe chiffres={vue.chiffres.map((c) => ({ libelle: c.libelle, valeur: c.valeur, detail: c.detail, alerte: c.alerte, vers: versLeChiffre(c) }))} />
      <section className="card" aria-busy={!pret}>
        <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={LIBELLES_DES_ONGLETS} compteurs={vue.compteurs} nom="État des factures" />
        <div className="barre-et-groupes">
          <BarreDeListe
            liste={liste}
            nomRecherche="Chercher une facture"
            indiceRecherche="N°, transporteur"
            filtres={FILTRES}
            choixDesFiltres={{ transporteur: vue.choixTransporteur }}
          />
          <Groupement choix={CHOIX_DES_GROUPES} valeur={groupe} onChange={poserGroupe} droite />
        </div>
        {vue.vide ? (
          <VideDeListe vide={vue.vide} liste={liste} />
        ) : (
          <div className="table-de-liste">
            <TableDesFactures groupes={vue.groupes} />
          </div>
        )}
        <p className="note-de-liste">{NOTE}</p>
      </section>
    </div>
  );
}

function TableDesFactures({ groupes }: { groupes: ListeDesFacturesTransport['groupes'] }) {
  return (
    <table aria-label="Liste des factures des transporteurs" className="table-des-factures-transport">
      <thead>
        <tr>
          {COLONNES.map((c, rang) => (
            <th key={rang} className={rang === 2 ? 'r' : undefined}>
              {c || <span className="lu-seulement">Ouvrir la facture</span>}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {groupes.map((g) => (
          <Fragment key={g.cle}>
            {g.titre && (
              <tr>
                <td className="grp" colSpan={COLONNES.length}>
                  {g.titre}
                </td>
              </tr>
            )}
            {g.lignes.map((ligne) => (
              <RangeeDeFacture key={ligne.id} ligne={ligne} />
            ))}
          </Fragment>
        ))}
      </tbody>
    </table>
  );
}

function RangeeDeFacture({ ligne }: { ligne: LigneDesFacturesTransport }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(M.facturesTransport);
  const vers = M.factureTransport(ligne.id);
  return (
    <tr {...proprietesDeLigne(ligne.id, vers)}>
      <td>
        <Lien {...proprietesDeLien(ligne.id, vers)}>
          <Mono>{ligne.numero}</Mono>
        </Lien>
        <div className="sous">{ligne.recueLe}</div>
      </td>
      <td>
        {ligne.bons.map((bon, rang) => (
          <Fragment key={bon.id}>
            {rang > 0 && ', '}
            <Lien vers={M.bon(bon.id)}>
              <Mono>{bon.numero}</Mono>
            </Lien>
          </Fragment>
        ))}
        <div className="sous">{ligne.sousBons}</div>
      </td>
      <td className="r">
        <strong>{ligne.reste}</strong>
        <div className="sous">{ligne.sousReste}</div>
      </td>
      <td>
        <Pastille ton={ligne.pastille.ton} icone={ligne.pastille.icone}>
          {ligne.pastille.libelle}
        </Pastille>
      </td>
      <td>
        <Lien vers={vers} className="btn">
          {ligne.action}
        </Lien>
      </td>
    </tr>
  );
}
