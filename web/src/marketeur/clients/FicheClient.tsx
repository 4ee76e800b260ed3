// The card of one client: its head with the gestures the profile opens, four figures, its record, its
// balance and how it is made up, its history, its stations with their price of the day and its orders with
// their notes and invoices, and the dialog that gives back its advance. The domain computes all of it in
// the worker over this client's rows; an id that names no client sends to the list.
import { type ReactNode, useState } from 'react';
import { Navigate, useParams } from 'react-router';
import { Icone, Note, Pastille, TitreEcran } from '../../design';
import { Lien } from '../../design/Lien';
import type { CommandeDeLaFiche, FicheDuClient, StationDeLaFiche } from '../../domaine';
import { useLectureSuivie } from '../../donnees/lectures';
import { constante, type Lecture } from '../../donnees/lecturesPartagees';
import { Fil } from '../../socle/coques/Fil';
import { aujourdhui } from '../../socle/horloge';
import { ChiffresDeListe, GestesDeLaFiche, RetourALaListe } from '../../socle/listes';
import { useSaisie, useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { useAbonne } from '../lectures/reglages';
import { iconeCalculee, PastilleCalculee } from '../pieces/PastilleBon';
import { Encart } from './affichage';
import { lectureDeLaFicheDuClient, useReferentielDeLaListeDesClients } from './lectures';
import { RendreAuClient } from './RendreAuClient';
import './ficheClient.css';

const EN_LECTURE: Lecture<FicheDuClient | null | undefined> = constante(undefined);
const ETATS_DE_COMMANDE = {
  a_traiter: { ton: 'pe', icone: 'bon-commande' },
  en_partie_servie: { ton: 'al', icone: 'sommiers' },
  servie: { ton: 'ok', icone: 'coche' },
  annulee: { ton: 'at', icone: undefined },
} as const;

export function FicheClient() {
  const { id = '' } = useParams();
  const referentiel = useReferentielDeLaListeDesClients();
  const abonne = useAbonne();
  const { valeur: fiche } = useLectureSuivie(
    referentiel ? lectureDeLaFicheDuClient(abonne, referentiel, id, aujourdhui()) : EN_LECTURE,
  );
  if (fiche === null) return <Navigate to={M.clients} replace />;
  if (fiche === undefined) return <section className="card" aria-busy="true" aria-label="Fiche du client" />;
  return <LaFiche id={id} fiche={fiche} />;
}

function LaFiche({ id, fiche }: { id: string; fiche: FicheDuClient }) {
  const { abonne } = useSessionOuverte();
  const saisie = useSaisie();
  const saisieDesCommandes = useSaisie('bons_commande');
  const saisieDesReglements = useSaisie('reglements');
  const [rendre, poserRendre] = useState(false);
  const { entete, gestes, solde } = fiche;
  return (
    <div className="fiche-client">
      <header className="fiche-client-tete">
        <div>
          <Fil etapes={[{ libelle: 'Clients', vers: M.clients }, { libelle: entete.nom }]} />
          <TitreEcran titre={entete.nom} introduction={entete.phrase} />
          <div className="fiche-client-pastilles">
            <Pastille ton="at" icone={entete.genre === 'station' ? 'station' : 'personne'}>
              {entete.libelleDuGenre}
            </Pastille>
            {!entete.actif && <Pastille ton="at">Désactivé</Pastille>}
          </div>
        </div>
        <div className="fiche-client-gestes">
          {saisie && (
            <Lien vers={M.clientModifier(id)} className="btn">
              Modifier la fiche
            </Lien>
          )}
          <GestesDeLaFiche table="clients" id={id} nom={entete.nom} actif={entete.actif} apresSuppression={M.clients} />
          {entete.actif && saisieDesCommandes && (
            <Lien vers={M.commandeNouvellePour(id)} className="btn">
              Nouveau bon de commande
            </Lien>
          )}
          {gestes.aFacturer && saisieDesReglements && (
            <Lien vers={M.factureClientNouvellePour(id)} className="btn">
              Nouvelle facture
            </Lien>
          )}
          {saisieDesReglements && (
            <Lien vers={M.reglementsDuClient(id)} className="btn p">
              {gestes.doit && <Icone nom="plus" />}
              {gestes.doit ? 'Enregistrer un chèque' : 'Enregistrer un règlement'}
            </Lien>
          )}
        </div>
      </header>

      <ChiffresDeListe chiffres={fiche.chiffres} />

      <div className="fiche-client-colonnes">
        <section className="card fiche-client-section" aria-labelledby="la-fiche">
          <h2 id="la-fiche">La fiche</h2>
          <p className="sous">Client de {abonne.nom}</p>
          <dl className="fiche-client-cases">
            <Case libelle="Client" valeur={fiche.fiche.client.nom} sous={fiche.fiche.client.genre} />
            {fiche.fiche.proprietaire && <Case libelle="Propriétaire" valeur={fiche.fiche.proprietaire.nom} sous={fiche.fiche.proprietaire.sous} />}
            <Case libelle="Téléphone" valeur={fiche.fiche.telephone.valeur} sous={fiche.fiche.telephone.sous} />
            {fiche.fiche.plafond && <Case libelle="Plafond de crédit" valeur={fiche.fiche.plafond.valeur} sous={fiche.fiche.plafond.sous} />}
            {fiche.fiche.transporteur && (
              <Case
                libelle="C'est aussi un transporteur"
                valeur={<Lien vers={M.transporteur(fiche.fiche.transporteur.id)}>{fiche.fiche.transporteur.nom}</Lien>}
                sous="Sa fiche de transporteur garde ses chiffres"
              />
            )}
          </dl>
        </section>

        <section className="card fiche-client-section" aria-labelledby="le-solde">
          <h2 id="le-solde">Le solde</h2>
          <dl className="fiche-client-solde">
            {solde.lignes.map((l) => (
              <div key={l.libelle}>
                <dt>
                  {l.libelle}
                  {l.petit && <small>{l.petit}</small>}
                </dt>
                <dd>{l.valeur}</dd>
              </div>
            ))}
            <div className="fiche-client-du">
              <dt>Dû</dt>
              <dd>
                {solde.du} <small>GNF</small>
              </dd>
            </div>
          </dl>
          {solde.encart && (
            <Note ton={solde.encart.ton === 'at' ? undefined : (solde.encart.ton ?? undefined)} icone={iconeCalculee(solde.encart.icone)}>
              <Encart morceaux={solde.encart.phrase} />
            </Note>
          )}
          {fiche.rendre && saisieDesReglements && (
            <button type="button" className="btn" onClick={() => poserRendre(true)}>
              Rendre au client
            </button>
          )}
        </section>

        <section className="card fiche-client-section" aria-labelledby="historique">
          <h2 id="historique">Historique</h2>
          <p className="sous">Le plus récent d'abord</p>
          <ol className="fiche-client-historique">
            {fiche.historique.map((e, rang) => (
              <li key={rang}>
                <span className="jour">{e.jour}</span>
                <div>
                  <strong>{e.titre}</strong>
                  <div className="sous">{e.detail}</div>
                </div>
              </li>
            ))}
          </ol>
        </section>
      </div>

      <SesStations id={id} stations={fiche.stations} actives={fiche.stationsActives} saisie={saisie} />
      <SesCommandes id={id} commandes={fiche.commandes} />
      <RetourALaListe chemin={M.clients} nom="clients" />
      {rendre && fiche.rendre && (
        <RendreAuClient clientId={id} aRendre={fiche.rendre.montant} phrase={fiche.rendre.phrase} surFermeture={() => poserRendre(false)} />
      )}
    </div>
  );
}

function Case({ libelle, valeur, sous }: { libelle: string; valeur: ReactNode; sous?: string | null }) {
  return (
    <div>
      <dt>{libelle}</dt>
      <dd>
        {valeur}
        {sous && <div className="sous">{sous}</div>}
      </dd>
    </div>
  );
}

function SesStations({ id, stations, actives, saisie }: { id: string; stations: StationDeLaFiche[]; actives: number; saisie: boolean }) {
  return (
    <section className="card" aria-labelledby="ses-stations">
      <div className="fiche-client-titre-de-section">
        <h2 id="ses-stations">
          Ses stations <span className="tc">{actives}</span>
        </h2>
        {saisie && (
          <Lien vers={M.stationNouvelle(id)} className="btn">
            <Icone nom="plus" />
            Nouvelle station
          </Lien>
        )}
      </div>
      {stations.length === 0 ? (
        <p className="vide">Ce client n'a pas encore de station.</p>
      ) : (
        <div className="table-de-liste" tabIndex={0} role="group" aria-labelledby="ses-stations">
          <table aria-labelledby="ses-stations">
            <thead>
              <tr>
                <th>Station</th>
                <th>Destination</th>
                <th>Prix du jour</th>
                <th>Qui a rapporté l'affaire</th>
                <th>Gérant ou gérante</th>
                <th>Actions</th>
              </tr>
            </thead>
            <tbody>
              {stations.map((s) => (
                <tr key={s.id} className={s.actif ? undefined : 'desactivee'}>
                  <td>
                    {s.nom}
                    {s.sous && <div className="sous">{s.sous}</div>}
                  </td>
                  <td>
                    {s.destination}
                    <div className="sous">{s.sousDestination}</div>
                  </td>
                  <td>
                    {s.prix.map((p) => (
                      <div key={p}>{p}</div>
                    ))}
                  </td>
                  <td className={s.apporteur ? undefined : 'nul'}>
                    {s.apporteur ? s.apporteur.nom : 'Personne'}
                    {s.apporteur && <div className="sous">{s.apporteur.sous}</div>}
                  </td>
                  <td>
                    {s.gerant.nom}
                    {s.gerant.sous && <div className="sous">{s.gerant.sous}</div>}
                  </td>
                  <td>
                    <div className="fiche-client-actions">
                      {saisie && (
                        <Lien vers={M.stationModifier(id, s.id)} className="btn">
                          Modifier
                        </Lien>
                      )}
                      <GestesDeLaFiche table="stations_client" id={s.id} nom={s.nom} actif={s.actif} apresSuppression={M.client(id)} />
                    </div>
                  </td>
                </tr>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}

function SesCommandes({ id, commandes }: { id: string; commandes: CommandeDeLaFiche[] }) {
  return (
    <section className="card" aria-labelledby="ses-commandes">
      <div className="fiche-client-titre-de-section">
        <h2 id="ses-commandes">
          Ses bons de commande <span className="tc">{commandes.length}</span>
        </h2>
        <Lien vers={M.bonsDuClient(id)}>Tous ses bons de livraison</Lien>
        <Lien vers={M.reglementsDuClientDepuisLeDebut(id)}>Tous ses règlements</Lien>
      </div>
      {commandes.length === 0 ? (
        <p className="vide">Aucun bon de commande pour le moment.</p>
      ) : (
        <div className="table-de-liste">
          <table aria-labelledby="ses-commandes" className="arbre-du-client">
            <thead>
              <tr>
                <th>Bon de livraison</th>
                <th className="r">Quantité</th>
                <th className="r">Montant</th>
                <th>Facture</th>
              </tr>
            </thead>
            {commandes.map((c) => (
              <tbody key={c.id}>
                <tr className="commande">
                  <td colSpan={3}>
                    <Lien vers={M.commande(c.id)}>{c.titre}</Lien> <span className="sous">{c.sous}</span>{' '}
                    <Pastille ton={ETATS_DE_COMMANDE[c.etat.cle].ton} icone={ETATS_DE_COMMANDE[c.etat.cle].icone}>
                      {c.etat.libelle}
                    </Pastille>{' '}
                    {c.suite && (
                      <Lien vers={c.suite === 'nouveauBon' ? M.bonNouveauPour(c.id) : M.commande(c.id)}>
                        {c.suite === 'nouveauBon' ? 'Nouveau bon de livraison' : 'Préparer les bons de livraison'}
                      </Lien>
                    )}
                  </td>
                  <td className="r sous">{c.droite}</td>
                </tr>
                {c.bons.length === 0 ? (
                  <tr>
                    <td colSpan={4} className="nul">
                      Aucun bon de livraison pour le moment.
                    </td>
                  </tr>
                ) : (
                  c.bons.map((b) => (
                    <tr key={b.id}>
                      <td>
                        <Lien vers={M.bon(b.id)}>{b.numero}</Lien> <span className="sous">{b.date}</span>{' '}
                        <PastilleCalculee pastille={b.etat} />
                      </td>
                      <td className="r">
                        {b.litres}
                        <div className="sous">{b.produit}</div>
                      </td>
                      <td className="r">{b.montant}</td>
                      <td className={b.facture ? undefined : 'nul'}>
                        {b.facture ? (
                          <>
                            <Lien vers={M.factureClient(b.facture.id)}>{b.facture.numero}</Lien>{' '}
                            <Pastille ton={b.facture.pastille.ton}>{b.facture.mots}</Pastille>
                          </>
                        ) : (
                          b.sansFacture
                        )}
                      </td>
                    </tr>
                  ))
                )}
              </tbody>
            ))}
          </table>
        </div>
      )}
    </section>
  );
}
