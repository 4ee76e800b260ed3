// "Les bons carburant, étape par étape": each stage of more than 0 litres, line by line, where the driver
// takes his fuel and its value at the vouchers' price, with a total for a line of several stages.
import { Fragment } from 'react';
import { formaterEntier, pluriel, valeurDeLEtape } from '../../domaine';
import type { ForfaitsVus } from './lectures';

const TITRE = "Les bons carburant, étape par étape";
const NOTE = "Où le chauffeur prend son carburant, et combien";
const DESTINATION = "Destination";
const ETAPE = "Étape";
const STATION = "Station";
const LITRES = "Litres";
const VALEUR = "Valeur (GNF)";
const EN_ARGENT = "en argent";
const A_CHOISIR = "à choisir";
const ETAPE_MOT = "étape";
const AUCUNE = "Aucune étape de bons carburant pour le moment.";

export function EtapesDesForfaits({ vus }: { vus: ForfaitsVus }) {
  const parId = new Map(vus.stations.map((s) => [s.id, s]));
  const lignes = vus.forfaits
    .map((l) => ({ ligne: l, etapes: l.forfait.etapes.filter((e) => e.litres > 0) }))
    .filter((l) => l.etapes.length > 0);
  return (
    <section className="card" aria-labelledby="etapes-titre">
      <div className="sh">
        <div>
          <h2 id="etapes-titre">{TITRE}</h2>
          <p>{NOTE}</p>
        </div>
      </div>
      {lignes.length === 0 ? (
        <p className="frais-vide">{AUCUNE}</p>
      ) : (
        <div className="frais-defile" tabIndex={0} role="group" aria-labelledby="etapes-titre">
          <table>
            <thead>
              <tr>
                <th>{DESTINATION}</th>
                <th>{ETAPE}</th>
                <th>{STATION}</th>
                <th className="r">{LITRES}</th>
                <th className="r">{VALEUR}</th>
              </tr>
            </thead>
            <tbody>
              {lignes.map(({ ligne, etapes }) => (
                <Fragment key={ligne.cle}>
                  {etapes.map((e) => {
                    const station = e.station_carburant_id ? parId.get(e.station_carburant_id) : undefined;
                    return (
                      <tr key={e.rang}>
                        <td>{ligne.nom}</td>
                        <td>
                          {e.libelle}
                          {e.lieu && <div className="sous">{e.lieu}</div>}
                        </td>
                        <td>
                          {ligne.carburantEn === 'argent' ? (
                            <span className="frais-gris">{EN_ARGENT}</span>
                          ) : station ? (
                            station.nom
                          ) : (
                            <span className="frais-gris">{A_CHOISIR}</span>
                          )}
                        </td>
                        <td className="r">{formaterEntier(e.litres)} L</td>
                        <td className="r">{formaterEntier(valeurDeLEtape(e.litres, vus.prixLitreBons))}</td>
                      </tr>
                    );
                  })}
                  {etapes.length > 1 && (
                    <tr className="tot">
                      <td colSpan={3}>
                        {ligne.nom} : {pluriel(etapes.length, ETAPE_MOT)}
                      </td>
                      <td className="r">{formaterEntier(ligne.forfait.litres)} L</td>
                      <td className="r">{formaterEntier(ligne.forfait.carburant)}</td>
                    </tr>
                  )}
                </Fragment>
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}
