// The side panel of the new trip form: the driver's pay, then at the allowance its fuel (vouchers stage by
// stage, or money) and road expenses with their value and total, or at actual costs the advance; then what
// the trip will yield, as the domain computes it.
import { Lien, Note } from '../../design';
import { SelectRecherche } from '../../design/choix/SelectRecherche';
import type { CarburantEn, LigneStationsCarburant } from '../../domaine';
import { Champ, ligneDuChamp } from '../../socle/formulaires/champs';
import { T } from '../adresses';
import {
  AIDE_AVANCE,
  AIDE_PAIE_DU_TRAJET,
  AJOUTER_UNE_ETAPE,
  AVANCE,
  CE_QUE_RAPPORTERA,
  CHOISISSEZ_LA_DESTINATION,
  EN_ARGENT,
  EN_BONS,
  ETAPE,
  FRAIS_DE_MISSION_PAR_VOYAGE,
  FRAIS_DE_ROUTE,
  FRAIS_DU_CHAUFFEUR,
  LE_FORFAIT_DU_CHAUFFEUR,
  LES_FORFAITS,
  LITRES,
  LITRES_DE_L_ETAPE,
  PRIME_PAR_VOYAGE,
  RESTE_PREVU,
  STATION,
  STATION_A_CHOISIR,
  TOTAL_DU_FORFAIT,
} from './textesDuNouveauVoyage';
import type { EtapeTapee, SaisieDuVoyage } from './useSaisieVoyage';

const CARBURANTS: [CarburantEn, string][] = [
  ['bons', EN_BONS],
  ['argent', EN_ARGENT],
];

function Montant({ id, libelle, valeur, erreur, aide, changer, unite }: {
  id: string;
  libelle: string;
  valeur: string;
  erreur?: string;
  aide?: string;
  changer: (texte: string) => void;
  unite?: string;
}) {
  const champ = (
    <input
      id={id}
      className={erreur ? 'fi num err' : 'fi num'}
      inputMode="numeric"
      autoComplete="off"
      value={valeur}
      onChange={(e) => changer(e.target.value)}
      aria-invalid={erreur ? true : undefined}
      aria-describedby={erreur || aide ? ligneDuChamp(id) : undefined}
    />
  );
  return (
    <Champ id={id} libelle={libelle} erreur={erreur} aide={aide}>
      {unite ? (
        <div className="u">
          {champ}
          <span>{unite}</span>
        </div>
      ) : (
        champ
      )}
    </Champ>
  );
}

export function ForfaitDuVoyage({
  saisie,
  stationsCarburant,
  surUnTrajet,
}: {
  saisie: SaisieDuVoyage;
  stationsCarburant: LigneStationsCarburant[];
  surUnTrajet: boolean;
}) {
  const { forfait, chiffres, messages, modePaie, fraisAu } = saisie;
  const auForfait = fraisAu === 'forfait';
  const changerEtape = (rang: number, champs: Partial<EtapeTapee>) =>
    saisie.changerForfait((f) => ({ ...f, etapes: f.etapes.map((e) => (e.rang === rang ? { ...e, ...champs } : e)) }));
  const stations = stationsCarburant.map((s) => ({ valeur: s.id, libelle: s.nom }));

  return (
    <aside className="card voyage-forfait" aria-labelledby="voyage-forfait-titre">
      <h2 id="voyage-forfait-titre">{auForfait ? LE_FORFAIT_DU_CHAUFFEUR : FRAIS_DU_CHAUFFEUR}</h2>
      {modePaie && (
        <Montant
          id="voyage-paie"
          libelle={modePaie === 'prime' ? PRIME_PAR_VOYAGE : FRAIS_DE_MISSION_PAR_VOYAGE}
          valeur={saisie.paie}
          erreur={messages.prime ?? messages.frais_mission}
          aide={surUnTrajet ? AIDE_PAIE_DU_TRAJET : undefined}
          changer={saisie.changerPaie}
        />
      )}
      {!saisie.destinationId && <p className="help">{CHOISISSEZ_LA_DESTINATION}</p>}
      {saisie.destinationId && !auForfait && (
        <Montant id="voyage-avance" libelle={AVANCE} valeur={saisie.valeur.avance} erreur={messages.avance} aide={AIDE_AVANCE} changer={(avance) => saisie.changer({ avance })} />
      )}
      {auForfait && forfait && chiffres.forfait && (
        <>
          {chiffres.forfait.sansForfait && (
            <Note ton="al" icone="attention">
              {chiffres.forfait.sansForfait}
            </Note>
          )}
          <div className="seg" role="group" aria-label={LE_FORFAIT_DU_CHAUFFEUR}>
            {CARBURANTS.map(([mode, libelle]) => (
              <button key={mode} type="button" aria-pressed={forfait.carburantEn === mode} onClick={() => saisie.changerForfait((f) => ({ ...f, carburantEn: mode }))}>
                {libelle}
              </button>
            ))}
          </div>
          {forfait.etapes.map((e) => (
            <fieldset key={e.rang} className="voyage-etape">
              <legend className="lu-seulement">{`${ETAPE} ${e.rang}`}</legend>
              <input
                className="fi"
                aria-label={`${ETAPE} ${e.rang}`}
                placeholder={ETAPE}
                value={e.libelle}
                onChange={(x) => changerEtape(e.rang, { libelle: x.target.value })}
              />
              <div className="u">
                <input
                  className={messages.forfait_litres ? 'fi num err' : 'fi num'}
                  inputMode="numeric"
                  autoComplete="off"
                  aria-label={`${LITRES_DE_L_ETAPE}, ${ETAPE} ${e.rang}`}
                  value={e.litres}
                  onChange={(x) => changerEtape(e.rang, { litres: x.target.value })}
                />
                <span>{LITRES}</span>
              </div>
              {forfait.carburantEn === 'bons' && (
                <SelectRecherche
                  id={`voyage-etape-station-${e.rang}`}
                  aria-label={`${STATION}, ${ETAPE} ${e.rang}`}
                  placeholder={STATION_A_CHOISIR}
                  options={stations}
                  valeur={e.station_carburant_id}
                  onChange={(station_carburant_id) => changerEtape(e.rang, { station_carburant_id })}
                />
              )}
            </fieldset>
          ))}
          {messages.forfait_litres && (
            <div className="help er" role="alert">
              {messages.forfait_litres}
            </div>
          )}
          <button
            type="button"
            className="btn sm"
            onClick={() =>
              saisie.changerForfait((f) => ({
                ...f,
                etapes: [...f.etapes, { rang: Math.max(0, ...f.etapes.map((x) => x.rang)) + 1, libelle: '', lieu: null, station_carburant_id: null, litres: '0' }],
              }))
            }
          >
            {AJOUTER_UNE_ETAPE}
          </button>
          <Montant id="voyage-frais-route" libelle={FRAIS_DE_ROUTE} valeur={forfait.fraisRoute} erreur={messages.forfait_frais_route} changer={(fraisRoute) => saisie.changerForfait((f) => ({ ...f, fraisRoute }))} />
          <div className="row">
            <span>
              {chiffres.forfait.carburant.libelle}
              <span className="help">{chiffres.forfait.carburant.detail}</span>
            </span>
            <span className="num">{chiffres.forfait.carburant.montant}</span>
          </div>
          <div className="row">
            <strong>{TOTAL_DU_FORFAIT}</strong>
            <strong className="num">{chiffres.forfait.total}</strong>
          </div>
        </>
      )}
      <section className="voyage-rapport" aria-labelledby="voyage-rapport-titre">
        <h3 id="voyage-rapport-titre">{CE_QUE_RAPPORTERA}</h3>
        {chiffres.rapport.lignes.map((l) => (
          <div key={l.libelle} className="row">
            <span>
              {l.libelle}
              {l.detail && <span className="help">{l.detail}</span>}
            </span>
            <span className="num">{l.montant}</span>
          </div>
        ))}
        <div className="row last">
          <strong>{RESTE_PREVU}</strong>
          <strong className="num">{chiffres.rapport.reste}</strong>
        </div>
        {chiffres.rapport.alerte && (
          <Note ton="al" icone="attention">
            {chiffres.rapport.alerte}
          </Note>
        )}
      </section>
      <Lien vers={T.frais}>{LES_FORFAITS}</Lien>
    </aside>
  );
}
