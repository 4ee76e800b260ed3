// The marketers the haulier carries for and the stations where its tanks unload: the active marketers with
// their depot, payment, invoices, notes and what they owe; the active stations with their owner, trips and the
// counter-full deducted; the deactivated records apart. The domain computes every row in the worker beside
// the trips and invoices.
import { Fragment } from 'react';
import { Icone, Mono, Pastille, Phrase } from '../../design';
import { Lien } from '../../design/Lien';
import type { ListeDesMarketeursEtStations } from '../../domaine/transport';
import { EnTeteArgent } from '../../marketeur/pieces/EnTeteArgent';
import { FichesDesactivees, useListe } from '../../socle/listes';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { useListeDesMarketeursEtStations } from './lectures';
import './clients.css';

const TITRE = 'Marketeurs et stations';
const PHRASE = 'Ceux pour qui vous transportez, et les stations où vos citernes dépotent.';
const MARKETEURS = 'Marketeurs';
const NOTE_MARKETEURS = 'Ceux qui vous confient leurs bons de livraison';
const STATIONS = 'Stations';
const AUCUN = 'aucun';
const NOTE = "Le contre-plein, c'est le manquant à la station : le marketeur le déduit de votre facture, et vous le retenez au chauffeur.";

export function ListeClients() {
  const saisie = useSaisie();
  const liste = useListeDesMarketeursEtStations();
  const actions = saisie ? (
    <>
      <Lien vers={T.stationNouvelle} className="btn">
        <Icone nom="plus" />
        Nouvelle station
      </Lien>
      <Lien vers={T.marketeurNouveau} className="btn p">
        <Icone nom="plus" />
        Nouveau marketeur
      </Lien>
    </>
  ) : undefined;
  return (
    <div className="liste-a-onglets marketeurs-et-stations">
      <EnTeteArgent fil={TITRE} titre={TITRE} phrase={PHRASE} actions={actions} />
      {liste ? (
        <>
          <Marketeurs marketeurs={liste.marketeurs} />
          <Stations stations={liste.stations} />
          <p className="note-de-liste">{NOTE}</p>
          <FichesDesactivees
            titre="Marketeurs désactivés"
            fiches={liste.desactives.marketeurs.map((m) => ({ id: m.id, nom: m.nom, vers: T.clientFiche(m.id) }))}
          />
          <FichesDesactivees
            titre="Stations désactivées"
            fiches={liste.desactives.stations.map((s) => ({ id: s.id, nom: s.nom, vers: T.station(s.id) }))}
          />
        </>
      ) : (
        <section className="card" aria-busy="true" aria-label={TITRE} />
      )}
    </div>
  );
}

function EnTeteDuBloc({ id, titre, nombre, note }: { id: string; titre: string; nombre: number; note: string }) {
  return (
    <div className="sh">
      <div>
        <h2 id={id}>
          {titre} <span className="tc">{nombre}</span>
        </h2>
        <p>{note}</p>
      </div>
    </div>
  );
}

function Marketeurs({ marketeurs }: { marketeurs: ListeDesMarketeursEtStations['marketeurs'] }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(T.clients);
  return (
    <section className="card" aria-labelledby="liste-marketeurs">
      <EnTeteDuBloc id="liste-marketeurs" titre={MARKETEURS} nombre={marketeurs.nombre} note={NOTE_MARKETEURS} />
      {marketeurs.lignes.length > 0 && (
        <div className="table-de-liste">
          <table aria-labelledby="liste-marketeurs">
            <thead>
              <tr>
                <th>Marketeur</th>
                <th>Dépôt</th>
                <th>Paie</th>
                <th>Vos factures</th>
                <th>Bons de livraison</th>
                <th className="r">À recevoir (GNF)</th>
              </tr>
            </thead>
            <tbody>
              {marketeurs.lignes.map((m) => {
                const vers = T.clientFiche(m.id);
                return (
                  <tr key={m.id} {...proprietesDeLigne(m.id, vers)}>
                    <td>
                      <Lien {...proprietesDeLien(m.id, vers)}>{m.nom}</Lien>
                      {m.bureau && <div className="sous">{m.bureau}</div>}
                    </td>
                    <td>{m.depot}</td>
                    <td>
                      <Pastille ton="at">{m.paie}</Pastille>
                    </td>
                    <td>
                      {m.factures.texte}
                      {m.factures.sous && <div className="sous">{m.factures.sous}</div>}
                    </td>
                    <td>
                      {m.bons.nombre}
                      {m.bons.plage && (
                        <div className="sous">
                          <Mono>{m.bons.plage}</Mono>
                        </div>
                      )}
                    </td>
                    <td className="r">
                      <strong>{m.aRecevoir}</strong>
                      {m.bloque && <div className="sous">{m.bloque}</div>}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}

function Stations({ stations }: { stations: ListeDesMarketeursEtStations['stations'] }) {
  const { proprietesDeLien, proprietesDeLigne } = useListe(T.clients);
  return (
    <section className="card" aria-labelledby="liste-stations">
      <EnTeteDuBloc id="liste-stations" titre={STATIONS} nombre={stations.nombre} note={stations.note} />
      {stations.lignes.length > 0 && (
        <div className="table-de-liste">
          <table aria-labelledby="liste-stations">
            <thead>
              <tr>
                <th>Station</th>
                <th>Propriétaire ou gérant</th>
                <th>Vos voyages</th>
                <th>Contre-plein déduit (GNF)</th>
              </tr>
            </thead>
            <tbody>
              {stations.lignes.map((s) => {
                const vers = T.station(s.id);
                return (
                  <tr key={s.id} {...proprietesDeLigne(s.id, vers)}>
                    <td>
                      <Lien {...proprietesDeLien(s.id, vers)}>{s.nom}</Lien>
                      {s.sous && <div className="sous">{s.sous}</div>}
                    </td>
                    <td>
                      {s.proprietaire.titre}
                      {s.proprietaire.detail.length > 0 && (
                        <div className="sous">
                          <Phrase de={s.proprietaire.detail} />
                        </div>
                      )}
                    </td>
                    <td>
                      {s.voyages.length === 0
                        ? AUCUN
                        : s.voyages.map((v, rang) => (
                            <Fragment key={v.id}>
                              {rang > 0 && ', '}
                              <Lien vers={T.voyage(v.id)}>
                                <Mono>{v.court}</Mono>
                              </Lien>
                            </Fragment>
                          ))}
                    </td>
                    <td>
                      {s.deductions.length === 0 && AUCUN}
                      {s.deductions.map((d) => (
                        <div key={d.texte}>
                          {d.texte}
                          <div className="sous">{d.sous}</div>
                        </div>
                      ))}
                      {s.enRoute.map((texte) => (
                        <div key={texte} className="sous">
                          {texte}
                        </div>
                      ))}
                    </td>
                  </tr>
                );
              })}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}
