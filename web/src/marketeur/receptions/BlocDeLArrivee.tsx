// One product the ship carries: its heading with the file's validated tonnes and guarantee, the sommier
// lines as the depot operator wrote them, what the lines add up to and its gap with the validated
// quantity. A refusal of the arrival check stands under the block or under its line.
import { Icone, Pastille } from '../../design';
import {
  chiffresDuCode,
  type DossierDeLArrivee,
  formaterJourMois,
  formaterLitres,
  formaterTonnes,
  leProduit,
  litresDesTonnes,
  phraseEcartAvecLeValide,
  tonnesDesLitres,
} from '../../domaine';
import { type BlocSaisi, type LigneSaisie, litresDuBloc } from './saisieArrivee';
import {
  AIDE_DE_LA_REFERENCE,
  AJOUTE,
  AJOUTER_UN_SOMMIER,
  AVEC_LES_DEJA_RECUS,
  DATE,
  DATE_DU,
  DOSSIER_INCOMPLET,
  GARANTIE_PAS_REMISE,
  GARANTIE_REMISE_LE,
  JJ_MM_AAAA,
  N,
  N_SGP,
  NOUVEAU_DOSSIER,
  NUMERO_SGP_DU,
  PRODUIT,
  PRODUIT_RECU,
  QUANTITE,
  QUANTITE_DU,
  RANG_SUIVANT,
  RANGS,
  REF_SGP,
  REFERENCE_SGP,
  REFERENCE_SGP_DU,
  RETIRER,
  RETIRER_LE_SOMMIER,
  RETRAIT_ENREGISTRE,
  RETRAIT_FIGE,
  RETRAIT_SEUL,
  SOMMIER_FIGE,
  SUJET,
  VALIDEES_EN_LITRES,
} from './textes';

/** A refusal shown in the block: under the block (no line), or under a line, telling its field. */
export interface RefusDuBloc {
  ligne: number | null;
  champ: 'code' | 'quantite' | 'ouvert_le' | null;
  message: string;
}

export interface ProduitDuBloc {
  nom: string;
  /** "d'essence". */
  du: string;
  litresParTonne: number;
}

interface ProprietesBloc {
  rang: number;
  bloc: BlocSaisi;
  produit: ProduitDuBloc;
  /** The ticked file, or null for a product without request. */
  dossier: DossierDeLArrivee | null;
  /** The litres this file received from its other ships. */
  autresBateaux: number;
  refus: RefusDuBloc | null;
  changerLigne(cle: string, change: Partial<LigneSaisie>): void;
  ajouter(): void;
  retirer(cle: string): void;
}

const rangDe = (numero: number): string => RANGS[numero - 1] ?? RANG_SUIVANT.replace('{n}', String(numero));

/** The file's name cut before its last " · ", after the product's. */
function titreDuBloc(produit: ProduitDuBloc, dossier: DossierDeLArrivee | null): string {
  if (!dossier) return NOUVEAU_DOSSIER.replace('{Produit}', produit.nom);
  const coupe = dossier.nom.lastIndexOf(' · ');
  return `${produit.nom} · ${coupe < 0 ? dossier.nom : dossier.nom.slice(0, coupe)}`;
}

function PastilleDuBloc({ dossier }: { dossier: DossierDeLArrivee | null }) {
  if (dossier?.garantie?.remise_le) {
    return (
      <Pastille ton="ok" icone="coche">
        {GARANTIE_REMISE_LE.replace('{jj/mm}', formaterJourMois(dossier.garantie.remise_le))}
      </Pastille>
    );
  }
  if (dossier && dossier.sommiers.length === 0) return <Pastille ton="al">{GARANTIE_PAS_REMISE}</Pastille>;
  if (!dossier) return <Pastille ton="al">{DOSSIER_INCOMPLET}</Pastille>;
  return null;
}

export function BlocDeLArrivee({ rang, bloc, produit, dossier, autresBateaux, refus, changerLigne, ajouter, retirer }: ProprietesBloc) {
  const recus = litresDuBloc(bloc);
  const validee = dossier?.dossier.validee_tonnes ?? null;
  const valides = validee === null ? null : litresDesTonnes(validee, produit.litresParTonne);
  const ecart =
    valides !== null && recus > 0
      ? (autresBateaux > 0 ? AVEC_LES_DEJA_RECUS.replace('{litres}', formaterLitres(autresBateaux)) : '') +
        phraseEcartAvecLeValide(autresBateaux + recus, valides)
      : null;
  const idDuBloc = `bloc-${rang}`;
  return (
    <section className="card bloc-arrivee" aria-labelledby={`${idDuBloc}-titre`}>
      <div className="sh">
        <div>
          <h2 id={`${idDuBloc}-titre`}>{titreDuBloc(produit, dossier)}</h2>
          {validee !== null && valides !== null && (
            <p>{VALIDEES_EN_LITRES.replace('{tonnes}', formaterTonnes(validee)).replace('{litres}', formaterLitres(valides))}</p>
          )}
        </div>
        <PastilleDuBloc dossier={dossier} />
      </div>
      {rang === 0 && <p className="help">{AIDE_DE_LA_REFERENCE}</p>}
      <div className="lignes-arrivee">
        {/* Each field carries its full name: the heads are for the eye. */}
        <div className="entete-arrivee" aria-hidden="true">
          {[PRODUIT, N_SGP, REFERENCE_SGP, DATE, QUANTITE].map((titre) => (
            <span key={titre}>{titre}</span>
          ))}
        </div>
        {bloc.lignes.map((ligne, numero) => (
          <LigneDeLArrivee
            key={ligne.cle}
            id={`${idDuBloc}-${numero}`}
            ligne={ligne}
            produit={produit}
            sujet={SUJET.replace('{rang}', rangDe(numero + 1)).replace('{du produit}', produit.du)}
            seule={bloc.lignes.length === 1}
            refus={refus?.ligne === numero ? refus : null}
            changer={(change) => changerLigne(ligne.cle, change)}
            retirer={() => retirer(ligne.cle)}
          />
        ))}
      </div>
      {refus && refus.ligne === null && (
        <div className="help er" role="alert">
          {refus.message}
        </div>
      )}
      <div className="pied-de-bloc">
        <button type="button" className="btn" onClick={ajouter}>
          <Icone nom="plus" />
          {AJOUTER_UN_SOMMIER.replace('{du produit}', produit.du)}
        </button>
        <span>
          {PRODUIT_RECU.replace('{Produit}', produit.nom)
            .replace('{litres}', formaterLitres(recus))
            .replace('{tonnes}', formaterTonnes(tonnesDesLitres(recus, produit.litresParTonne)))}
        </span>
        {ecart && <span className="ecart-arrivee">{ecart}</span>}
      </div>
    </section>
  );
}

interface ProprietesLigne {
  id: string;
  ligne: LigneSaisie;
  produit: ProduitDuBloc;
  sujet: string;
  seule: boolean;
  refus: RefusDuBloc | null;
  changer(change: Partial<LigneSaisie>): void;
  retirer(): void;
}

function LigneDeLArrivee({ id, ligne, produit, sujet, seule, refus, changer, retirer }: ProprietesLigne) {
  const ligneDuRefus = `${id}-refus`;
  const enFaute = (champ: RefusDuBloc['champ']) =>
    refus?.champ === champ ? { 'aria-invalid': true as const, 'aria-describedby': ligneDuRefus } : {};
  const classe = (base: string, champ: RefusDuBloc['champ']) => (refus?.champ === champ ? `${base} err` : base);
  const pourquoiPas = ligne.fige
    ? RETRAIT_FIGE
    : ligne.id !== null
      ? RETRAIT_ENREGISTRE
      : seule
        ? RETRAIT_SEUL.replace('{le produit}', leProduit(produit.nom))
        : null;
  return (
    <div className="ligne-arrivee">
        <span>
          <Pastille ton="at">{produit.nom}</Pastille>
        </span>
        <span>
          <input
            className={classe('fi m', 'code')}
            inputMode="numeric"
            placeholder={N}
            aria-label={NUMERO_SGP_DU.replace('{sujet}', sujet)}
            value={ligne.code}
            readOnly={ligne.fige}
            title={ligne.fige ? SOMMIER_FIGE : undefined}
            onChange={(e) => changer({ code: chiffresDuCode(e.target.value) })}
            {...enFaute('code')}
          />
        </span>
        <span>
          <input
            className="fi"
            placeholder={REF_SGP}
            aria-label={REFERENCE_SGP_DU.replace('{sujet}', sujet)}
            value={ligne.reference}
            onChange={(e) => changer({ reference: e.target.value })}
          />
        </span>
        <span>
          <input
            className={classe('fi', 'ouvert_le')}
            placeholder={JJ_MM_AAAA}
            data-date=""
            aria-label={DATE_DU.replace('{sujet}', sujet)}
            value={ligne.date}
            onChange={(e) => changer({ date: e.target.value, touchee: true })}
            {...enFaute('ouvert_le')}
          />
        </span>
        <span>
          <span className="u">
            <input
              className={classe('fi num', 'quantite')}
              inputMode="numeric"
              placeholder="0"
              aria-label={QUANTITE_DU.replace('{sujet}', sujet)}
              value={ligne.litres}
              readOnly={ligne.fige}
              title={ligne.fige ? SOMMIER_FIGE : undefined}
              onChange={(e) => changer({ litres: e.target.value })}
              {...enFaute('quantite')}
            />
            <span>L</span>
          </span>
        </span>
        <span>
          <button
            type="button"
            className={pourquoiPas ? 'btn off' : 'btn'}
            tabIndex={-1}
            aria-disabled={pourquoiPas ? true : undefined}
            title={pourquoiPas ?? undefined}
            aria-label={RETIRER_LE_SOMMIER.replace('{code}', ligne.code.trim() || AJOUTE)}
            onClick={() => {
              if (!pourquoiPas) retirer();
            }}
          >
            {RETIRER}
          </button>
        </span>
      {refus && refus.champ !== null && (
        <div className="help er" role="alert" id={ligneDuRefus}>
          {refus.message}
        </div>
      )}
    </div>
  );
}
