// The client list: four figures, the search and the type, station and destination menus kept in the
// address, the table of the active clients, the deactivated ones apart, the orders to serve and the grid
// of the frequent destinations. The domain computes all of it in the worker, beside the notes; a
// keystroke recomputes the list over the clients it keeps there, not the clients themselves.
import { useMemo } from 'react';
import { Carre, Icone, Pastille } from '../../design';
import { Lien } from '../../design/Lien';
import { MenuFiltre } from '../../design/choix/MenuFiltre';
import type { ChoixDeLaListeDesClients, LigneDeLaListeDesClients, ListeDesClients } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { constante, type Lecture } from '../../donnees/lecturesPartagees';
import { MarqueDEnvoi, useEnvoiDesLignes } from '../../socle/envois';
import { aujourdhui, maintenant } from '../../socle/horloge';
import {
  ChiffresDeListe,
  EcranVide,
  FichesDesactivees,
  RechercheDeListe,
  useChoixDansLAdresse,
  useListe,
  useParametres,
  useRechercheDansLAdresse,
} from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { EnTeteArgent } from '../pieces/EnTeteArgent';
import { PastilleCalculee } from '../pieces/PastilleBon';
import { proprietaireOuGerant } from './affichage';
import { lectureDeLaListeDesClients, useReferentielDeLaListeDesClients } from './lectures';
import { useAbonne } from '../lectures/reglages';
import './listeClients.css';

const CLIENTS = 'Clients';
const TYPES = ['tous', 'station', 'industriel'] as const;
const FILTRES = ['station', 'destination'] as const;
const EN_LECTURE: Lecture<ListeDesClients | null> = constante(null);

export function ListeClients() {
  const [recherche] = useRechercheDansLAdresse();
  const [type, poserType] = useChoixDansLAdresse('type', TYPES, 'tous');
  const [filtres, poserFiltre] = useParametres(FILTRES);
  const referentiel = useReferentielDeLaListeDesClients();
  const abonne = useAbonne();
  const saisie = useSaisie();
  const jour = aujourdhui();
  const heure = Number(maintenant().slice(11, 13));
  const choix: ChoixDeLaListeDesClients = useMemo(
    () => ({ recherche, type, station: filtres.station, destination: filtres.destination }),
    [recherche, type, filtres],
  );
  const { valeur: liste } = useLectureSuivie(
    referentiel ? lectureDeLaListeDesClients(abonne, referentiel, choix, jour, heure) : EN_LECTURE,
  );

  const enTete = (
    <EnTeteArgent
      fil={CLIENTS}
      titre={CLIENTS}
      phrase="Les stations et les industriels qui vous achètent, leur prix et ce qu'ils vous doivent."
      actions={
        <>
          <Lien vers={M.reglements} className="btn">
            Règlements des clients
          </Lien>
          {saisie && (
            <Lien vers={M.clientNouveau} className="btn p">
              <Icone nom="plus" />
              Nouveau client
            </Lien>
          )}
        </>
      }
    />
  );
  if (!liste) {
    return (
      <div className="liste-a-onglets liste-des-clients">
        {enTete}
        <section className="card" aria-busy="true" aria-label="Liste des clients" />
      </div>
    );
  }

  const [clients, vendu, du, attente] = liste.chiffres;
  const debiteur = du?.client;
  return (
    <div className="liste-a-onglets liste-des-clients">
      {enTete}
      <ChiffresDeListe
        chiffres={[clients!, vendu!, { ...du!, vers: debiteur ? M.client(debiteur) : M.clients }, { ...attente!, vers: M.reglements }]}
      />
      <section className="card">
        <div className="barre-de-liste">
          <RechercheDeListe
            nom="Chercher un client par son nom, une de ses stations, une ville ou un téléphone"
            indice="Client, station, ville ou téléphone"
          />
          <MenuFiltre libelle="Type" tous="Tous les types" recherche={false} choix={liste.choix.type} valeur={type === 'tous' ? null : type} onChoisir={(t) => poserType((t ?? 'tous') as (typeof TYPES)[number])} />
          <MenuFiltre
            libelle="Station"
            tous="Toutes les stations"
            indice="Chercher une station"
            vide="Aucune station ne correspond."
            choix={liste.choix.station}
            valeur={filtres.station}
            onChoisir={poserFiltre.station}
          />
          <MenuFiltre
            libelle="Destination"
            tous="Toutes les destinations"
            indice="Chercher une destination"
            vide="Aucune destination ne correspond."
            choix={liste.choix.destination}
            valeur={filtres.destination}
            onChoisir={poserFiltre.destination}
          />
        </div>
        {liste.vide ? (
          <VideDesClients vide={liste.vide} />
        ) : (
          <div className="table-de-liste">
            <TableDesClients lignes={liste.lignes} />
          </div>
        )}
        <div className="pied-de-liste">
          <span>{liste.pied.gauche}</span>
          <span>{liste.pied.droite}</span>
        </div>
      </section>
      <FichesDesactivees titre="Clients désactivés" fiches={liste.desactives.map((c) => ({ ...c, vers: M.client(c.id) }))} />
      <CommandesATraiter commandes={liste.aTraiter} />
      {liste.grille && <GrilleDesDestinations grille={liste.grille} />}
    </div>
  );
}

function VideDesClients({ vide }: { vide: NonNullable<ListeDesClients['vide']> }) {
  const [, poserRecherche] = useRechercheDansLAdresse();
  return (
    <EcranVide phrase={vide.phrase}>
      {vide.effacer && (
        <button type="button" className="btn" onClick={() => poserRecherche('')}>
          Effacer la recherche
        </button>
      )}
    </EcranVide>
  );
}

function TableDesClients({ lignes }: { lignes: LigneDeLaListeDesClients[] }) {
  const envoi = useEnvoiDesLignes();
  const { proprietesDeLien, proprietesDeLigne } = useListe(M.clients);
  return (
    <table aria-label="Liste des clients">
      <thead>
        <tr>
          <th>Client</th>
          <th>Stations</th>
          <th className="r">Prix du jour</th>
          <th>Propriétaire ou gérant</th>
          <th>Téléphone</th>
          <th className="r">Dû</th>
        </tr>
      </thead>
      <tbody>
        {lignes.map((ligne) => {
          const vers = M.client(ligne.id);
          const qui = proprietaireOuGerant({ proprietaire: ligne.proprietaire }, { gerant: ligne.gerant }, ligne.libelleDuGerant);
          return (
            <tr key={ligne.id} {...proprietesDeLigne(ligne.id, vers)}>
              <td>
                <Lien {...proprietesDeLien(ligne.id, vers)}>
                  {ligne.nom}
                </Lien>{' '}
                <MarqueDEnvoi id={ligne.id} envoi={envoi} />
                <div className="sous">{ligne.sous}</div>
              </td>
              <td className={ligne.stations.aucune ? 'nul' : undefined}>
                {ligne.stations.nom}
                {ligne.stations.sous.map((s) => (
                  <div key={s} className="sous">
                    {s}
                  </div>
                ))}
              </td>
              <td className="r">
                {ligne.prix && (
                  <>
                    {ligne.prix.texte}
                    <div className="sous">{ligne.prix.sous}</div>
                  </>
                )}
              </td>
              <td>
                {qui.nom}
                {qui.sous && <div className="sous">{qui.sous}</div>}
              </td>
              <td className="telephone">{ligne.telephone}</td>
              <td className="r">
                {ligne.du}
                <div>
                  <PastilleCalculee pastille={ligne.pastille} />
                </div>
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}

function CommandesATraiter({ commandes }: { commandes: ListeDesClients['aTraiter'] }) {
  if (commandes.length === 0) return null;
  return (
    <section className="card commandes-a-traiter" aria-labelledby="commandes-a-traiter">
      <h2 id="commandes-a-traiter">
        Bons de commande des clients à traiter <span className="tc">{commandes.length}</span>
      </h2>
      <ul>
        {commandes.map((c) => (
          <li key={c.id}>
            <Carre ton={c.seul ? 'pe' : 'al'} icone="bon-commande" />
            <div>
              <strong>{c.titre}</strong>
              <div className="sous">{c.phrase}</div>
            </div>
            <Lien vers={c.seul ? M.bonNouveauPour(c.id) : M.commande(c.id)} className="btn">
              {c.seul ? 'Nouveau bon de livraison' : 'Ouvrir le bon de commande'}
            </Lien>
          </li>
        ))}
      </ul>
    </section>
  );
}

function GrilleDesDestinations({ grille }: { grille: NonNullable<ListeDesClients['grille']> }) {
  return (
    <section className="card grille-des-destinations" aria-labelledby="grille-des-destinations">
      <h2 id="grille-des-destinations">La grille des destinations</h2>
      <p className="sous">
        {grille.sousTitre} <Lien vers={M.referentiels}>Référentiels</Lien>
      </p>
      <div className="table-de-liste" tabIndex={0} role="group" aria-labelledby="grille-des-destinations">
        <table aria-labelledby="grille-des-destinations">
          <thead>
            <tr>
              <th>Destination</th>
              <th className="r">Tarif par litre</th>
              <th>Zone</th>
            </tr>
          </thead>
          <tbody>
            {grille.lignes.map((d) => (
              <tr key={d.nom}>
                <td>{d.nom}</td>
                <td className="r">{d.tarif}</td>
                <td>
                  {d.bonneZone ? (
                    <Pastille ton="ok" icone="coche">
                      Bonne zone
                    </Pastille>
                  ) : (
                    <Pastille ton="al">Hors bonne zone</Pastille>
                  )}
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </section>
  );
}
