// The allowance table: one row per line, in the lines' order, with the columns of the allowance in
// allowance mode, the bonus, the mission costs when some driver is salaried, and the line's trips.
import { Fragment } from 'react';
import { Lien } from '../../design';
import { formaterEntier, formaterParLitre } from '../../domaine';
import { T } from '../adresses';
import type { ForfaitsVus, ForfaitVu } from './lectures';

const PAR_DESTINATION = "Les forfaits par destination";
const DE_TOUS = "Le forfait de tous les voyages";
const PRIME_PAR_DESTINATION = "La prime par destination";
const PRIME_DE_TOUS = "La prime de tous les voyages";
const NOTE_FORFAIT = "Un forfait vaut pour les voyages à venir ; un voyage déjà créé garde le sien";
const NOTE_PRIME = "Une prime vaut pour les voyages à venir ; un voyage déjà créé garde la sienne";
const DESTINATION = "Destination";
const TARIF = "tarif de la grille {tarif}";
const BONS = "Bons carburant";
const FRAIS_ROUTE = "Frais de route (GNF)";
const TOTAL = "Total remis au chauffeur (GNF)";
const PRIME = "Prime par voyage (GNF)";
const MISSION = "Frais de mission (GNF)";
const VOYAGES = "Voyages";
const ZERO_LITRE = "0 L";
const PAS_REGLE = "pas encore réglé";
const EN_ARGENT = ", en argent";
const PAS_DE_FORFAIT = "pas de forfait";
const AUCUN_VOYAGE = "aucun voyage";
const AUCUN_FORFAIT = "Aucun forfait pour le moment.";

export function TableDesForfaits({ vus }: { vus: ForfaitsVus }) {
  const forfait = vus.fraisAu === 'forfait';
  const titre = forfait ? (vus.unique ? DE_TOUS : PAR_DESTINATION) : vus.unique ? PRIME_DE_TOUS : PRIME_PAR_DESTINATION;
  return (
    <section className="card" aria-labelledby="forfaits-titre">
      <div className="sh">
        <div>
          <h2 id="forfaits-titre">{titre}</h2>
          <p>{forfait ? NOTE_FORFAIT : NOTE_PRIME}</p>
        </div>
      </div>
      {vus.forfaits.length === 0 ? (
        <p className="frais-vide">{AUCUN_FORFAIT}</p>
      ) : (
        <div className="frais-defile" tabIndex={0} role="group" aria-labelledby="forfaits-titre">
          <table>
            <thead>
              <tr>
                <th>{DESTINATION}</th>
                {forfait && (
                  <>
                    <th className="r">{BONS}</th>
                    <th className="r">{FRAIS_ROUTE}</th>
                    <th className="r">{TOTAL}</th>
                  </>
                )}
                <th className="r">{PRIME}</th>
                {vus.avecSalaries && <th className="r">{MISSION}</th>}
                <th>{VOYAGES}</th>
              </tr>
            </thead>
            <tbody>
              {vus.forfaits.map((l) => (
                <LigneDuForfait key={l.cle} ligne={l} forfait={forfait} avecSalaries={vus.avecSalaries} />
              ))}
            </tbody>
          </table>
        </div>
      )}
    </section>
  );
}

function LigneDuForfait({ ligne, forfait, avecSalaries }: { ligne: ForfaitVu; forfait: boolean; avecSalaries: boolean }) {
  const f = ligne.forfait;
  return (
    <tr>
      <td>
        <strong>{ligne.nom}</strong>
        {ligne.destination && <div className="sous">{TARIF.replace('{tarif}', formaterParLitre(ligne.destination.tarif))}</div>}
      </td>
      {forfait && (
        <>
          <td className="r">
            {ligne.pasRegle ? (
              <>
                <span className="frais-gris">{ZERO_LITRE}</span>
                <div className="sous">{PAS_REGLE}</div>
              </>
            ) : (
              <>
                {formaterEntier(f.litres)} L
                <div className="sous">
                  = {formaterEntier(f.carburant)} GNF{ligne.carburantEn === 'argent' && EN_ARGENT}
                </div>
              </>
            )}
          </td>
          <td className="r">{ligne.pasRegle ? <span className="frais-gris">0</span> : formaterEntier(f.fraisRoute)}</td>
          <td className="r">{ligne.pasRegle ? <span className="frais-gris">{PAS_DE_FORFAIT}</span> : <strong>{formaterEntier(f.total)}</strong>}</td>
        </>
      )}
      <td className="r">{formaterEntier(ligne.prime)}</td>
      {avecSalaries && <td className="r">{formaterEntier(ligne.fraisMission)}</td>}
      <td className="frais-voyages">
        {ligne.voyages.voyages.length === 0 ? (
          <span className="frais-gris">{AUCUN_VOYAGE}</span>
        ) : (
          ligne.voyages.voyages.map((v, i) => (
            <Fragment key={v.id}>
              {i > 0 && ', '}
              <Lien vers={T.voyage(v.id)}>{v.numero_bon}</Lien>
            </Fragment>
          ))
        )}
      </td>
    </tr>
  );
}
