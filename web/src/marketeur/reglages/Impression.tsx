// The print settings: two offsets that move every mention of a note together, whether the form carries
// its box labels, the sheets of a form, and test prints with the values as typed, before they are saved.
// The close-up draws the number box as the printer will strike it. The first save stores the starting
// template as the company's own; later saves keep the stored one.
import { type FormEvent, useState } from 'react';
import { Link } from 'react-router';
import { Icone, type NomIcone } from '../../design';
import {
  decalagesEnMots,
  dixiemesDepuisMm,
  ditLaMeme,
  EXEMPLAIRES_INVALIDES,
  exemplairesSaisis,
  formaterDate,
  gabaritAEnregistrer,
  gabaritDe,
  IMPRIMANTE_MODELE,
  type LigneReglagesMarketeur,
  mmSignesPourChamp,
  prochainNumeroDesReglages,
} from '../../domaine';
import { AvertirEnQuittant, type Section, useSection } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { useSaisie } from '../../socle/session';
import { M } from '../adresses';
import { useDerniersNumeros, useReglages } from '../lectures';
import { EnteteReglages, REGLAGES } from './EnteteReglages';
import { useActionsReglages } from './gestes';
import { useBonAImprimer, useCePosteEmet } from './lectures';

const IMPRESSION = "Impression des bons de livraison";
const MM_ILLISIBLES = "Écrivez des millimètres : 2 ou 1,5.";
const ECHEC = "Le réglage n'a pas pu être enregistré sur cet appareil. Réessayez.";
const ESSAI_PARTI = "L'essai est parti vers l'imprimante.";
const IMPRIMANTE_MUETTE = "L'imprimante ne répond pas : vérifiez qu'elle est allumée et reliée à ce poste.";
const UN_MM = 10;
const SENS: Record<string, NomIcone> = { droite: 'fleche-droite', gauche: 'fleche-gauche', bas: 'fleche-bas', haut: 'fleche-haut' };

type Colonne = 'decalage_horizontal' | 'decalage_vertical' | 'exemplaires_liasse' | 'liasse_avec_libelles';
type Saisie = Record<Colonne, string>;

const saisieDe = (reglages: LigneReglagesMarketeur): Saisie => ({
  decalage_horizontal: mmSignesPourChamp(reglages.decalage_horizontal ?? 0),
  decalage_vertical: mmSignesPourChamp(reglages.decalage_vertical ?? 0),
  exemplaires_liasse: String(reglages.exemplaires_liasse ?? ''),
  liasse_avec_libelles: reglages.liasse_avec_libelles === 0 ? '0' : '1',
});

export function Impression() {
  const { reglages } = useReglages();
  return (
    <div className="page-reglages">
      <EnteteReglages courant="impression" fil={[{ libelle: REGLAGES, vers: M.reglages }, { libelle: IMPRESSION }]} />
      {reglages && <Calage reglages={reglages} />}
    </div>
  );
}

function Calage({ reglages }: { reglages: LigneReglagesMarketeur }) {
  const entree = useSaisie();
  const section = useSection(saisieDe(reglages), ECHEC);
  const { enregistrer, imprimerEssai } = useActionsReglages();
  const [essai, poserEssai] = useState<{ ok: boolean; texte: string } | null>(null);
  const { saisie, erreurDe } = section;
  const horizontal = dixiemesDepuisMm(saisie.decalage_horizontal);
  const vertical = dixiemesDepuisMm(saisie.decalage_vertical);
  const depart = saisieDe(reglages);
  const change =
    horizontal !== reglages.decalage_horizontal ||
    vertical !== reglages.decalage_vertical ||
    !ditLaMeme(saisie.exemplaires_liasse, depart.exemplaires_liasse) ||
    saisie.liasse_avec_libelles !== depart.liasse_avec_libelles;

  const changer = (colonne: Colonne, texte: string) => {
    section.changer(colonne, texte);
    poserEssai(null);
  };
  /** The first offset that does not read, with its message under it; null when both read. */
  const decalagesLus = () => {
    if (horizontal === null || vertical === null) {
      section.poserErreur({ champ: horizontal === null ? 'decalage_horizontal' : 'decalage_vertical', message: MM_ILLISIBLES });
      return null;
    }
    return { horizontal, vertical };
  };

  const essayer = async () => {
    poserEssai(null);
    const decalages = decalagesLus();
    if (!decalages) return;
    try {
      await imprimerEssai({ ...gabaritDe(reglages), imprimerLesLibelles: saisie.liasse_avec_libelles === '0' }, decalages);
      poserEssai({ ok: true, texte: ESSAI_PARTI });
    } catch {
      poserEssai({ ok: false, texte: IMPRIMANTE_MUETTE });
    }
  };

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!entree || section.enCours) return;
    poserEssai(null);
    const decalages = decalagesLus();
    if (!decalages) return;
    const exemplaires = exemplairesSaisis(saisie.exemplaires_liasse);
    if (exemplaires === null) return section.poserErreur({ champ: 'exemplaires_liasse', message: EXEMPLAIRES_INVALIDES });
    section.sauver(() =>
      enregistrer({
        decalage_horizontal: decalages.horizontal,
        decalage_vertical: decalages.vertical,
        exemplaires_liasse: exemplaires,
        liasse_avec_libelles: saisie.liasse_avec_libelles === '1' ? 1 : 0,
        imprimante_modele: IMPRIMANTE_MODELE,
        gabarit: gabaritAEnregistrer(reglages),
        gabarit_regle_le: aujourdhui(),
      }),
    );
  };

  return (
    <form className="calage" onSubmit={garder} noValidate>
      <AvertirEnQuittant actif={entree && change && !section.enregistre} />
      <div className="calage-corps">
        <VuDePres reglages={reglages} horizontal={horizontal ?? 0} vertical={vertical ?? 0} libelles={saisie.liasse_avec_libelles === '1'} />
        <section className="card calage-mentions" aria-labelledby="calage-mentions">
          <div className="sh">
            <h2 id="calage-mentions">{"Déplacer toutes les mentions"}</h2>
          </div>
          <ChampDecalage section={section} colonne="decalage_horizontal" changer={changer} entree={entree} libelle={"Décalage horizontal"} moins={"Décaler à gauche de 1 mm"} plus={"Décaler à droite de 1 mm"} aide={"Plus vers la droite, moins vers la gauche."} />
          <ChampDecalage section={section} colonne="decalage_vertical" changer={changer} entree={entree} libelle={"Décalage vertical"} moins={"Monter de 1 mm"} plus={"Descendre de 1 mm"} aide={"Plus vers le bas, moins vers le haut."} />
          <div className="f">
            <label htmlFor="calage-modele">{"Modèle d'imprimante"}</label>
            <select id="calage-modele" className="fi" disabled={!entree} value={IMPRIMANTE_MODELE} onChange={() => undefined}>
              <option value={IMPRIMANTE_MODELE}>{IMPRIMANTE_MODELE}</option>
            </select>
          </div>
          <label className="calage-case">
            <input type="checkbox" disabled={!entree} checked={saisie.liasse_avec_libelles === '1'} onChange={(e) => changer('liasse_avec_libelles', e.target.checked ? '1' : '0')} />
            <span>
              <strong>{"La liasse porte déjà les libellés"}</strong>
              <span className="help">{"Sinon, l'imprimante les tape aussi, à gauche de chaque valeur."}</span>
            </span>
          </label>
          <div className="f">
            <label htmlFor="calage-exemplaires">{"Exemplaires de la liasse"}</label>
            <input id="calage-exemplaires" className={erreurDe('exemplaires_liasse') ? 'fi num err' : 'fi num'} inputMode="numeric" autoComplete="off" disabled={!entree} value={saisie.exemplaires_liasse} onChange={(e) => changer('exemplaires_liasse', e.target.value)} />
            {erreurDe('exemplaires_liasse') ? (
              <div className="help er" role="alert">
                {erreurDe('exemplaires_liasse')}
              </div>
            ) : (
              <div className="help">{"« Imprimé en {n} exemplaires » sur la fiche de chaque bon de livraison".replace('{n}', saisie.exemplaires_liasse.trim() || '…')}</div>
            )}
          </div>
          <Essais entree={entree} exemplaires={reglages.exemplaires_liasse} essai={essai} essayer={() => void essayer()} />
        </section>
      </div>
      <BarreDuCalage section={section} reglages={reglages} entree={entree} change={change} />
    </form>
  );
}

interface ProprietesChampDecalage {
  section: Section<Colonne>;
  colonne: 'decalage_horizontal' | 'decalage_vertical';
  changer(colonne: Colonne, texte: string): void;
  entree: boolean;
  libelle: string;
  moins: string;
  plus: string;
  aide: string;
}

function ChampDecalage({ section, colonne, changer, entree, libelle, moins, plus, aide }: ProprietesChampDecalage) {
  const texte = section.saisie[colonne];
  const erreur = section.erreurDe(colonne);
  const lu = dixiemesDepuisMm(texte);
  const pousser = (pas: number) => changer(colonne, mmSignesPourChamp((lu ?? 0) + pas));
  return (
    <div className="f">
      <label htmlFor={`calage-${colonne}`} className={lu !== 0 ? 'calage-decale' : undefined}>
        {libelle}
      </label>
      <div className="calage-pas">
        <button type="button" className="btn sm" aria-label={moins} title={moins} disabled={!entree} onClick={() => pousser(-UN_MM)}>
          <Icone nom="moins" />
        </button>
        <span className="u">
          <input id={`calage-${colonne}`} className={erreur ? 'fi num err' : 'fi num'} inputMode="decimal" autoComplete="off" disabled={!entree} value={texte} aria-invalid={erreur ? true : undefined} onChange={(e) => changer(colonne, e.target.value)} />
          <span>{"mm"}</span>
        </span>
        <button type="button" className="btn sm" aria-label={plus} title={plus} disabled={!entree} onClick={() => pousser(UN_MM)}>
          <Icone nom="plus" />
        </button>
      </div>
      {erreur ? (
        <div className="help er" role="alert">
          {erreur}
        </div>
      ) : (
        <div className="help">{aide}</div>
      )}
    </div>
  );
}

function VuDePres({ reglages, horizontal, vertical, libelles }: { reglages: LigneReglagesMarketeur; horizontal: number; vertical: number; libelles: boolean }) {
  const { numeros } = useDerniersNumeros();
  const { numero } = prochainNumeroDesReglages(numeros, reglages, reglages.prefixe_bons, Number(aujourdhui().slice(0, 4)));
  const mots = decalagesEnMots(horizontal, vertical);
  // 1 mm of offset is drawn as 20 px: a tenth as 2 px.
  const decale = { transform: `translate(${horizontal * 2}px, ${vertical * 2}px)` };
  return (
    <section className="card calage-vu" aria-labelledby="calage-vu">
      <div className="sh">
        <div>
          <h2 id="calage-vu">{"Le calage, vu de près"}</h2>
          <p>{"La case du numéro, agrandie : le trait plein montre où l'imprimante tape aujourd'hui, le pointillé où elle tapait avant le réglage."}</p>
        </div>
      </div>
      <div className="calage-case-agrandie" role="img" aria-label={mots.libelle}>
        {libelles && <span className="calage-libelle">{"N°"}</span>}
        <span className="calage-base" />
        <span className="calage-avant mono">{numero}</span>
        <span className="calage-apres mono" style={decale}>
          {libelles ? numero : "N° {numéro}".replace('{numéro}', numero)}
        </span>
      </div>
      <ul className="calage-mots">
        {mots.mots.map((mot) => (
          <li key={mot.sens}>
            <Icone nom={SENS[mot.sens]!} />
            {mot.texte}
          </li>
        ))}
      </ul>
      <ol className="calage-etapes">
        <li>{"Imprimez un essai sur papier blanc."}</li>
        <li>{"Posez-le sur une liasse, devant la lumière."}</li>
        <li>{"Déplacez les mentions jusqu'à ce qu'elles tombent dans les cases."}</li>
      </ol>
    </section>
  );
}

function Essais({ entree, exemplaires, essai, essayer }: { entree: boolean; exemplaires: number | null; essai: { ok: boolean; texte: string } | null; essayer(): void }) {
  const { cePoste } = useCePosteEmet();
  if (!cePoste) return <p className="help">{"Les essais s'impriment au poste du bureau, où l'imprimante est branchée."}</p>;
  return (
    <div className="calage-essais">
      <div className="calage-boutons">
        <button type="button" className="btn" disabled={!entree} onClick={essayer}>
          <Icone nom="imprimante" />
          {"Essai sur papier blanc"}
        </button>
        <button type="button" className="btn" disabled={!entree} onClick={essayer}>
          <Icone nom="imprimante" />
          {"Essai sur une liasse"}
        </button>
      </div>
      <div className="help">{"L'essai sur liasse consomme une liasse de {n} feuilles : à garder pour la fin.".replace('{n}', String(exemplaires ?? ''))}</div>
      {essai && (
        <div className={essai.ok ? 'help ok' : 'help er'} role={essai.ok ? 'status' : 'alert'}>
          {essai.texte}
        </div>
      )}
    </div>
  );
}

function BarreDuCalage({ section, reglages, entree, change }: { section: Section<Colonne>; reglages: LigneReglagesMarketeur; entree: boolean; change: boolean }) {
  const bon = useBonAImprimer();
  return (
    <div className="barre-saisie">
      {bon ? (
        <Link className="btn" to={M.bon(bon.id)}>
          <Icone nom="chevron-gauche" />
          {"Revenir au bon de livraison {numéro}".replace('{numéro}', bon.numeroComplet)}
        </Link>
      ) : (
        <Link className="btn" to={M.bons}>
          <Icone nom="chevron-gauche" />
          {"Revenir aux bons de livraison"}
        </Link>
      )}
      {section.erreur && section.erreur.champ !== 'decalage_horizontal' && section.erreur.champ !== 'decalage_vertical' && section.erreur.champ !== 'exemplaires_liasse' && (
        <span className="help er" role="alert">
          {section.erreur.message}
        </span>
      )}
      {section.enregistre && (
        <span className="help ok" role="status">
          <Icone nom="coche" />
          {"Réglage enregistré."}
        </span>
      )}
      <span className="help">{reglages.gabarit_regle_le ? "Dernier réglage enregistré le {date}".replace('{date}', formaterDate(reglages.gabarit_regle_le)) : "Jamais réglé"}</span>
      {entree && (
        <button type="submit" className="btn p" disabled={section.enCours}>
          <Icone nom="coche" />
          {"Enregistrer le réglage"}
        </button>
      )}
    </div>
  );
}
