// The travel-costs screen: the company's two choices (allowance or real expenses; one allowance per
// destination or one for every trip), the allowance lines with their bonus and mission costs, the voucher
// stages and the fuel stations with what each is owed. The allowance form opens in place of the tables.
import { useState } from 'react';
import { Lien, TitreEcran } from '../../design';
import { type FraisAu, formaterEntier, formaterParLitre, forfaitLePlusEleve, forfaitsRemisDesLignes, libelleMois, moisDe } from '../../domaine';
import { Fil } from '../../socle/coques';
import { aujourdhui } from '../../socle/horloge';
import { useSaisie } from '../../socle/session';
import { T } from '../adresses';
import { EtapesDesForfaits } from './EtapesDesForfaits';
import { FormulaireForfaits } from './FormulaireForfaits';
import { type ForfaitsVus, useBonsDesStations, useForfaitsVus } from './lectures';
import { NoteDesForfaitsEnregistres } from './NoteDesForfaitsEnregistres';
import { StationsDesBons } from './StationsDesBons';
import { TableDesForfaits } from './TableDesForfaits';
import { useActionsFrais } from './useActionsFrais';
import './frais.css';

const FRAIS_DE_VOYAGE = "Frais de voyage";
const FORFAIT = "Forfait";
const FRAIS_REELS = "Frais réels";
const PAR_DESTINATION = "Un forfait par destination";
const UN_SEUL = "Un seul forfait";
const MODIFIER = "Modifier les forfaits";
const MODE_DES_FRAIS = "Ce que reçoit le chauffeur";
const PORTEE_DU_FORFAIT = "Portée du forfait";
const REELS = "Ce que vous payez au chauffeur pour chaque voyage, {portee} : sa prime ou ses frais de mission. Pour la route, ce qu'il dépense se saisit sur le voyage, avec l'avance remise au départ.";
const MEME = "le même quelle que soit la destination";
const SELON = "selon la destination";
const FORFAIT_UNIQUE = "Ce que vous remettez au chauffeur pour chaque voyage, le même quelle que soit la destination : le carburant et les frais de route.";
const FORFAIT_PAR_DESTINATION = "Ce que vous remettez au chauffeur pour chaque voyage, selon la destination : les bons carburant et les frais de route.";
const PRIX_DU_LITRE = "Prix du litre des bons carburant";
const PRIX_A_LA_POMPE = "prix à la pompe, structure des prix de {mois}";
const LE_PLUS_ELEVE = "Forfait le plus élevé";
const DETAIL_DU_PLUS_ELEVE = "{nom} : {litres} L de bons carburant et {frais} de frais de route";
const AUCUN_REGLE = "aucun forfait réglé";
const FORFAITS_REMIS = "Forfaits remis";
const GNF = " GNF";

function introduction(vus: ForfaitsVus): string {
  if (vus.fraisAu === 'frais_reels') return REELS.replace('{portee}', vus.unique ? MEME : SELON);
  return vus.unique ? FORFAIT_UNIQUE : FORFAIT_PAR_DESTINATION;
}

export function Frais() {
  const vus = useForfaitsVus();
  const bons = useBonsDesStations();
  const saisie = useSaisie();
  const actions = useActionsFrais();
  const [ouvert, poserOuvert] = useState(false);
  const [enregistres, poserEnregistres] = useState<string[]>([]);
  if (!vus.pret || !vus.reglagesId) {
    return (
      <div className="page-frais">
        <Fil etapes={[{ libelle: FRAIS_DE_VOYAGE }]} />
        <TitreEcran titre={FRAIS_DE_VOYAGE} />
      </div>
    );
  }
  const reglagesId = vus.reglagesId;
  const forfait = vus.fraisAu === 'forfait';

  const fraisAu = (valeur: FraisAu) => {
    if (valeur !== vus.fraisAu) void actions.changerFraisAu(reglagesId, valeur);
  };
  const forfaitPar = (unique: boolean) => {
    if (unique !== vus.unique) void actions.changerForfaitPar(reglagesId, unique ? 'unique' : 'destination');
  };

  return (
    <div className="page-frais">
      <Fil etapes={[{ libelle: FRAIS_DE_VOYAGE }]} />
      <div className="frais-tete">
        <TitreEcran titre={FRAIS_DE_VOYAGE} introduction={introduction(vus)} />
        {!ouvert && (
          <div className="frais-choix">
            <div className="seg" role="group" aria-label={MODE_DES_FRAIS}>
              <button type="button" aria-pressed={forfait} disabled={!saisie} onClick={() => fraisAu('forfait')}>
                {FORFAIT}
              </button>
              <button type="button" aria-pressed={!forfait} disabled={!saisie} onClick={() => fraisAu('frais_reels')}>
                {FRAIS_REELS}
              </button>
            </div>
            <div className="seg" role="group" aria-label={PORTEE_DU_FORFAIT}>
              <button type="button" aria-pressed={!vus.unique} disabled={!saisie} onClick={() => forfaitPar(false)}>
                {PAR_DESTINATION}
              </button>
              <button type="button" aria-pressed={vus.unique} disabled={!saisie} onClick={() => forfaitPar(true)}>
                {UN_SEUL}
              </button>
            </div>
            {saisie && (
              <button
                type="button"
                className="btn p"
                onClick={() => {
                  poserEnregistres([]);
                  poserOuvert(true);
                }}
              >
                {MODIFIER}
              </button>
            )}
          </div>
        )}
      </div>
      {enregistres.length > 0 && <NoteDesForfaitsEnregistres vus={vus} cles={enregistres} />}
      {forfait && <Chiffres vus={vus} />}
      {ouvert ? (
        <FormulaireForfaits
          lignes={vus.forfaits}
          destinations={vus.destinations}
          stations={vus.stations}
          unique={vus.unique}
          fraisAu={vus.fraisAu}
          avecSalaries={vus.avecSalaries}
          fermer={(cles) => {
            poserEnregistres(cles);
            poserOuvert(false);
          }}
        />
      ) : (
        <>
          <TableDesForfaits vus={vus} />
          {forfait && <EtapesDesForfaits vus={vus} />}
          {(forfait || vus.stations.length > 0) && <StationsDesBons stations={vus.stations} bons={bons} saisie={saisie} />}
        </>
      )}
    </div>
  );
}

function Chiffres({ vus }: { vus: ForfaitsVus }) {
  const plusEleve = forfaitLePlusEleve(vus.forfaits);
  const remis = forfaitsRemisDesLignes(vus.forfaits.map((l) => l.voyages));
  const mois = libelleMois(moisDe(aujourdhui())).toLocaleLowerCase('fr');
  return (
    <div className="card bande frais-chiffres">
      <div className="kpi">
        <div className="lbl">{PRIX_DU_LITRE}</div>
        <div className="val">
          {formaterParLitre(vus.prixLitreBons)}
          {GNF}
        </div>
        <div className="sub">{PRIX_A_LA_POMPE.replace('{mois}', mois)}</div>
      </div>
      <div className="kpi">
        <div className="lbl">{LE_PLUS_ELEVE}</div>
        <div className="val">
          {formaterEntier(plusEleve?.forfait.total ?? 0)}
          {GNF}
        </div>
        <div className="sub">
          {plusEleve
            ? DETAIL_DU_PLUS_ELEVE.replace('{nom}', plusEleve.nom)
                .replace('{litres}', formaterEntier(plusEleve.forfait.litres))
                .replace('{frais}', formaterEntier(plusEleve.forfait.fraisRoute))
            : AUCUN_REGLE}
        </div>
      </div>
      <Lien vers={T.rentabilite} className="kpi frais-lien">
        <span className="lbl">{FORFAITS_REMIS}</span>
        <span className="val">
          {formaterEntier(remis.montant)}
          {GNF}
        </span>
        <span className="sub">{remis.detail}</span>
      </Lien>
    </div>
  );
}
