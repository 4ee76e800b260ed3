// The purchase-order list: the figures of today, the orders to handle with the next gesture for each,
// and every order received in the period, grouped by state, with tabs, search, filters and sort; no
// pages. Everything the user sets lives in the address; the domain computes rows, groups and sentences.
import { Fragment, memo, useDeferredValue, useMemo } from 'react';
import { Icone, Mono, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { type LigneDeLaListeDesCommandes, type ListeDesCommandes, type OngletListeCommandes } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { MarqueDEnvoi, useEnvoiDesLignes } from '../../socle/envois';
import { aujourdhui } from '../../socle/horloge';
import {
  BarreDeListe,
  ChiffresDeListe,
  type ChoixDeListeDansLAdresse,
  ChoixPeriode,
  type FiltreDeLaBarre,
  type Liste,
  OngletsDeListe,
  useChoixDeListe,
  useListe,
  useRangeesDessinees,
  VideDeListe,
} from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useDestinations } from '../lectures';
import { useAbonne } from '../lectures/reglages';
import { lectureDeLaListeDesCommandes } from './lectures';
import { EnTeteArgent } from '../pieces/EnTeteArgent';

const BONS_DE_COMMANDE = 'Bons de commande';
const ONGLETS: readonly OngletListeCommandes[] = ['toutes', 'a_traiter', 'en_partie_servie', 'servie', 'annulee'];
const LIBELLES_DES_ONGLETS: Record<OngletListeCommandes, string> = {
  toutes: 'Tous',
  a_traiter: 'À traiter',
  en_partie_servie: 'En partie servis',
  servie: 'Servis',
  annulee: 'Annulés',
};
const CLES_DES_FILTRES = ['client', 'transporteur', 'produit', 'destination'] as const;
const FILTRES: readonly FiltreDeLaBarre<(typeof CLES_DES_FILTRES)[number]>[] = [
  { cle: 'client', libelle: 'Client', tous: 'Tous les clients', indice: 'Client ou station' },
  { cle: 'produit', libelle: 'Produit', tous: 'Tous les produits' },
  { cle: 'transporteur', libelle: 'Transporteur', tous: 'Tous les transporteurs', indice: 'Transporteur' },
  { cle: 'destination', libelle: 'Destination', tous: 'Toutes les destinations', indice: 'Destination' },
];
const NOM_RECHERCHE = 'Chercher par numéro de bon de commande ou par client';
const NOTE =
  'Un bon de livraison puise dans un seul sommier. Un bon de commande plus grand que le solde d\'un sommier est servi en plusieurs bons de livraison, un par sommier : il reste « en partie servi » jusqu\'au dernier.';

export function ListeCommandes() {
  const liste = useChoixDeListe(ONGLETS, 'toutes', CLES_DES_FILTRES);
  const { choix } = liste;
  const jour = aujourdhui();
  const saisie = useSaisie();
  const { destinations } = useDestinations();
  const grille = useMemo(() => [...destinations.values()].map((d) => ({ id: d.id, nom: d.nom })), [destinations]);
  // Computed in the worker beside the orders and notes; the previous answer stays while the next is computed.
  const { valeur: vue, pret } = useLectureSuivie(lectureDeLaListeDesCommandes(useAbonne(), choix, jour, grille));

  return (
    <div className="liste-a-onglets">
      <EnTeteArgent
        fil={BONS_DE_COMMANDE}
        titre={BONS_DE_COMMANDE}
        phrase="Les demandes des clients et ce qui reste à livrer."
        choixPeriode={<ChoixPeriode valeur={choix.periode} onChange={liste.poserPeriode} droite />}
        actions={
          saisie ? (
            <Lien vers={M.commandeNouvelle} className="btn p">
              <Icone nom="plus" />
              Nouveau bon de commande
            </Lien>
          ) : undefined
        }
      />
      {vue && <ListeDeLaPeriode vue={vue} pret={pret} liste={liste} />}
    </div>
  );
}

interface ProprietesListe {
  vue: ListeDesCommandes;
  pret: boolean;
  liste: ChoixDeListeDansLAdresse<OngletListeCommandes, (typeof CLES_DES_FILTRES)[number]>;
}

function ListeDeLaPeriode({ vue, pret, liste }: ProprietesListe) {
  const { choix } = liste;
  // A new answer redraws the table in the background, between the user's own gestures.
  const groupes = useDeferredValue(vue.groupes);
  return (
    <>
      <ChiffresDeListe chiffres={vue.chiffres} />
      {vue.aTraiter.length > 0 && <CarteATraiter aTraiter={vue.aTraiter} />}
      <section className="card" aria-busy={!pret}>
        <OngletsDeListe liste={liste} onglets={ONGLETS} libelles={LIBELLES_DES_ONGLETS} compteurs={vue.compteurs} nom="État des bons de commande" />
        <BarreDeListe liste={liste} nomRecherche={NOM_RECHERCHE} filtres={FILTRES} choixDesFiltres={vue.choix} avecTri />
        {vue.vide ? (
          <VideDeListe vide={vue.vide} liste={liste} />
        ) : (
          <div className="table-de-liste">
            <TableDesCommandes groupes={groupes} ancien={choix.tri === 'ancien'} cle={JSON.stringify(choix)} />
          </div>
        )}
        <p className="note-de-liste">{NOTE}</p>
        <div className="pied-de-liste">
          <span>{vue.pied.gauche}</span>
          <span>{vue.pied.droite}</span>
        </div>
      </section>
    </>
  );
}

interface ProprietesCarte {
  aTraiter: ListeDesCommandes['aTraiter'];
}

function CarteATraiter({ aTraiter }: ProprietesCarte) {
  const saisieDesBons = useSaisie('bons_livraison');
  return (
    <section className="card carte-a-traiter" aria-label="À traiter">
      <div className="sh">
        <h2>
          À traiter <span className="tc">{aTraiter.length}</span>
        </h2>
        <p>Le plus ancien d'abord</p>
      </div>
      {aTraiter.map((a, i) => {
        const { id } = a;
        return (
          <div key={id} className={i === aTraiter.length - 1 ? 'row last' : 'row'}>
            <Icone nom={a.icone} />
            <div>
              <Lien vers={M.commande(id)}>
                <strong>{a.titre}</strong>
              </Lien>
              <div className="sous">{a.detail}</div>
            </div>
            {saisieDesBons &&
              (a.unSeulBonSuffit ? (
                <Lien vers={M.bonNouveauPour(id)} className="btn sm p">
                  Nouveau bon de livraison
                </Lien>
              ) : (
                <Lien vers={M.commande(id)} className="btn sm">
                  Préparer les bons de livraison
                </Lien>
              ))}
          </div>
        );
      })}
    </section>
  );
}

interface ProprietesTable {
  groupes: ListeDesCommandes['groupes'];
  ancien: boolean;
  /** What is shown: the drawing starts again when it changes. */
  cle: string;
}

const TableDesCommandes = memo(function TableDesCommandes({ groupes, ancien, cle }: ProprietesTable) {
  const liste = useListe(M.commandes);
  const envoi = useEnvoiDesLignes();
  const dessinees = useRangeesDessinees(
    groupes.reduce((n, groupe) => n + groupe.lignes.length, 0),
    cle,
  );
  let aDessiner = dessinees.nombre;
  return (
    <>
      <table aria-label="Liste des bons de commande">
        <thead>
          <tr>
            <th aria-sort={ancien ? 'ascending' : 'descending'}>
              N° <Icone nom={ancien ? 'fleche-haut' : 'fleche-bas'} />
            </th>
            <th>Client</th>
            <th className="r">Quantité</th>
            <th>Transporteur</th>
            <th>Bons de livraison issus</th>
            <th className="r">Reste à livrer</th>
            <th>État</th>
          </tr>
        </thead>
        <tbody>
          {groupes.map((groupe) => {
            if (aDessiner <= 0) return null;
            const lignes = groupe.lignes.slice(0, aDessiner);
            aDessiner -= lignes.length;
            return (
              <Fragment key={groupe.cle}>
                <tr>
                  <td className="grp" colSpan={7}>
                    {groupe.libelle}
                  </td>
                </tr>
                {lignes.map((ligne) => (
                  <RangeeDeCommande key={ligne.id} id={ligne.id} ligne={ligne} liste={liste} envoi={envoi} />
                ))}
              </Fragment>
            );
          })}
        </tbody>
      </table>
      <div ref={dessinees.suite} />
    </>
  );
});

interface ProprietesRangee {
  id: string;
  ligne: LigneDeLaListeDesCommandes;
  liste: Liste;
  envoi: ReturnType<typeof useEnvoiDesLignes>;
}

function RangeeDeCommande({ id, ligne, liste, envoi }: ProprietesRangee) {
  const vers = M.commande(id);
  return (
    <tr {...liste.proprietesDeLigne(id, vers)}>
      <td>
        <Lien {...liste.proprietesDeLien(id, vers)}>
          <Mono>{ligne.numero}</Mono>
        </Lien>{' '}
        <MarqueDEnvoi id={id} envoi={envoi} />
        <div className="sous">{ligne.jour}</div>
      </td>
      <td>
        {ligne.client}
        {ligne.sousClient !== '' && <div className="sous">{ligne.sousClient}</div>}
      </td>
      <td className="r">
        {ligne.quantite}
        <div className="sous">{ligne.produit}</div>
      </td>
      <td>{ligne.transporteur}</td>
      <td>
        {ligne.aucun ? (
          <>
            {ligne.aucun.texte}
            {ligne.aucun.sous && <div className="sous">{ligne.aucun.sous}</div>}
          </>
        ) : (
          ligne.bons.map((bon) => (
            <div key={bon.id}>
              <Lien vers={M.bon(bon.id)}>
                <Mono>{bon.numero}</Mono>
              </Lien>
              {bon.sommier && <div className="sous">{bon.sommier}</div>}
            </div>
          ))
        )}
      </td>
      <td className={ligne.resteNul ? 'r nul' : 'r'}>{ligne.resteNul ? ligne.reste : <strong>{ligne.reste}</strong>}</td>
      <td>
        <Pastille ton={ligne.etat.ton}>{ligne.etat.libelle}</Pastille>
        {ligne.etat.sous && <div className="sous">{ligne.etat.sous}</div>}
      </td>
    </tr>
  );
}
