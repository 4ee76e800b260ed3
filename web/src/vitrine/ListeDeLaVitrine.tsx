// The showcase's list card: the sample orders filtered by client, destination and carrier, bound to a
// period, sorted by reception date and grouped by client, carrier or month, with the list's summary.
import { useMemo, useState } from 'react';
import { MenuFiltre } from '../design/choix/MenuFiltre';
import { Mono, N } from '../design/Ecriture';
import { dansLaPeriode, enMinuscule, formaterDate, formaterEntier, periodeDesTroisDerniersMois, periodeDuMoisDe, pluriel, type Periode } from '../domaine';
import { aujourdhui } from '../socle/horloge';
import { ChoixPeriode } from '../socle/listes/ChoixPeriode';
import { Groupement } from '../socle/listes/Groupement';
import { grouper, type ChoixDeGroupe } from '../socle/listes/grouper';
import { Carte } from './Carte';
import { BONS_DE_COMMANDE, type BonDeCommande, CLIENTS, DEPOTS, DESTINATIONS, parId, TRANSPORTEURS } from './exemples';
import { remplirLeModele } from './modele';

type Groupe = 'client' | 'transporteur' | 'mois';
type Ordre = 'recent' | 'ancien';

const GROUPES: ChoixDeGroupe<Groupe>[] = [
  { valeur: 'client', libelle: 'Par client' },
  { valeur: 'transporteur', libelle: 'Par transporteur' },
  { valeur: 'mois', libelle: 'Par mois' },
];
const ORDRES = [
  { valeur: 'recent', libelle: "Le plus récent d'abord" },
  { valeur: 'ancien', libelle: "Le plus ancien d'abord" },
];
const CHOIX_CLIENTS = CLIENTS.map((c) => ({ valeur: c.id, libelle: c.nom }));
const CHOIX_DESTINATIONS = DESTINATIONS.map((d) => ({ valeur: d.id, libelle: d.nom, detail: parId(DEPOTS, d.depot).nom }));
const CHOIX_TRANSPORTEURS = TRANSPORTEURS.map((t) => ({ valeur: t.id, libelle: t.nom }));

const nomDuClient = (bon: BonDeCommande) => parId(CLIENTS, bon.client).nom;
const nomDuTransporteur = (bon: BonDeCommande) => parId(TRANSPORTEURS, bon.transporteur).nom;
const moisDe = (bon: BonDeCommande) => periodeDuMoisDe(bon.recuLe)!;

const CLE_ET_LIBELLE: Record<Groupe, [(bon: BonDeCommande) => string, (bon: BonDeCommande) => string]> = {
  client: [(bon) => bon.client, nomDuClient],
  transporteur: [(bon) => bon.transporteur, nomDuTransporteur],
  mois: [(bon) => moisDe(bon).cle, (bon) => moisDe(bon).libelle],
};

/** "{n} bon(s) de commande · {litres} L", the count and litres of some orders, as the models write them. */
function compte(modele: string, bons: readonly BonDeCommande[]): string {
  const litres = bons.reduce((total, bon) => total + bon.litres, 0);
  return remplirLeModele(modele.replace('{n} bon de commande', pluriel(bons.length, 'bon de commande', 'bons de commande')), {
    litres: formaterEntier(litres),
  });
}

function resume(bons: readonly BonDeCommande[], periode: Periode): string {
  const detail = periode.detail ? remplirLeModele(' ({détail})', { détail: enMinuscule(periode.detail) }) : '';
  return remplirLeModele(compte('{n} bon de commande · {litres} L · {période}', bons), { période: periode.libelle }) + detail;
}

export function ListeDeLaVitrine() {
  const [client, poserClient] = useState<string | null>(null);
  const [destination, poserDestination] = useState<string | null>(null);
  const [transporteur, poserTransporteur] = useState<string | null>(null);
  const [periode, poserPeriode] = useState(() => periodeDesTroisDerniersMois(aujourdhui()));
  const [groupe, poserGroupe] = useState<Groupe | null>(null);
  const [ordre, poserOrdre] = useState<Ordre>('recent');

  const bons = useMemo(() => {
    const retenus = BONS_DE_COMMANDE.filter(
      (bon) =>
        dansLaPeriode(bon.recuLe, periode) &&
        (client === null || bon.client === client) &&
        (destination === null || bon.destination === destination) &&
        (transporteur === null || bon.transporteur === transporteur),
    );
    const sens = ordre === 'recent' ? -1 : 1;
    return retenus.sort((a, b) => sens * (a.recuLe.localeCompare(b.recuLe) || a.numero - b.numero));
  }, [client, destination, transporteur, periode, ordre]);
  const groupes = groupe === null ? [{ cle: '', libelle: '', lignes: bons }] : grouper(bons, ...CLE_ET_LIBELLE[groupe]);

  return (
    <Carte titre="Une liste : filtrer, choisir la période, grouper" sousTitre="MenuFiltre (une recherche au-delà de six choix), ChoixPeriode, Groupement">
      <div className="vitrine-barre">
        <MenuFiltre libelle="Client" tous="Tous les clients" choix={CHOIX_CLIENTS} valeur={client} onChoisir={poserClient} />
        <MenuFiltre
          libelle="Destination"
          tous="Toutes les destinations"
          choix={CHOIX_DESTINATIONS}
          valeur={destination}
          onChoisir={poserDestination}
          indice="Nom de la destination"
          vide="Aucune destination ne correspond."
        />
        <MenuFiltre libelle="Transporteur" tous="Tous les transporteurs" choix={CHOIX_TRANSPORTEURS} valeur={transporteur} onChoisir={poserTransporteur} />
        <span className="vitrine-pousse" />
        <ChoixPeriode valeur={periode} onChange={poserPeriode} droite />
        <Groupement choix={GROUPES} valeur={groupe} onChange={poserGroupe} droite />
        <MenuFiltre
          libelle="Le plus récent d'abord"
          icone="tri"
          choix={ORDRES}
          valeur={ordre}
          onChoisir={(valeur) => poserOrdre(valeur === 'ancien' ? 'ancien' : 'recent')}
          actifSiChoisi={false}
          recherche={false}
          droite
        />
      </div>
      {/* Scrolled sideways by keyboard too: the region takes the focus. */}
      <div className="vitrine-tableau" tabIndex={0} role="group" aria-label="Bons de commande de la démonstration">
        <table aria-label="Bons de commande de la démonstration">
          <thead>
            <tr>
              <th>{'N°'}</th>
              <th>{'Reçu le'}</th>
              <th>{'Client'}</th>
              <th>{'Destination'}</th>
              <th>{'Transporteur'}</th>
              <th className="r">{'Quantité'}</th>
            </tr>
          </thead>
          <tbody>
            {bons.length === 0 && (
              <tr>
                <td colSpan={6}>{'Aucun bon de commande ne correspond à ces filtres.'}</td>
              </tr>
            )}
            {groupes.map(({ cle, libelle, lignes }) => [
              groupe !== null && (
                <tr key={`groupe-${cle}`}>
                  <td className="grp" colSpan={6}>
                    {remplirLeModele(compte('{groupe} · {n} bon de commande · {litres} L', lignes), { groupe: libelle })}
                  </td>
                </tr>
              ),
              ...lignes.map((bon) => (
                <tr key={bon.numero}>
                  <td>
                    <Mono>{bon.numero}</Mono>
                  </td>
                  <td>
                    <N>{formaterDate(bon.recuLe)}</N>
                  </td>
                  <td>{nomDuClient(bon)}</td>
                  <td>{parId(DESTINATIONS, bon.destination).nom}</td>
                  <td>{nomDuTransporteur(bon)}</td>
                  <td className="r">
                    <N>{remplirLeModele('{litres} L', { litres: formaterEntier(bon.litres) })}</N>
                  </td>
                </tr>
              )),
            ])}
          </tbody>
        </table>
      </div>
      <p className="vitrine-resume" aria-live="polite">
        {resume(bons, periode)}
      </p>
    </Carte>
  );
}
