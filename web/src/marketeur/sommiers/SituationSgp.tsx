// "Comparer avec la situation de la SGP": the sommiers open on the position's day with their balance
// that day, a field per sommier for the SGP's balance, added lines for the sommiers the SGP cites and the
// list lacks, and the recording after a question. The domain reads each typed balance, computes the gaps,
// counts and sentences, and says the first fault or what to record.
import { type KeyboardEvent, useMemo, useRef, useState } from 'react';
import { useNavigate } from 'react-router';
import { Mono, Pastille, TitreEcran } from '../../design';
import { chiffresDuCode, comparaisonSgp, formaterDate, formaterEntier, lireSoldeSaisi, type SommierALaDate } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useLectureSuivie } from '../../donnees/lectures';
import { Fil } from '../../socle/coques/Fil';
import { avecConfirmation, dateDepuisTexte, messageDeLEchec, Question, Touches, useFormulaireAuClavier } from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { M } from '../adresses';
import { CHANGEMENT_NON_ENREGISTRE } from '../bons/textes';
import { useAbonne } from '../lectures/reglages';
import { useActionsSommiers } from './gestes';
import { lectureDesSommiersALaDate } from './lectures';
import './sommiers.css';
import * as T from './textes';

interface Ajoutee {
  cle: number;
  code: string;
  saisi: string;
}

export function SituationSgp() {
  const [dateSaisie, poserDateSaisie] = useState(() => formaterDate(aujourdhui()));
  const jour = dateDepuisTexte(dateSaisie);
  const { valeur: sommiers } = useLectureSuivie(lectureDesSommiersALaDate(useAbonne(), jour ?? aujourdhui()));
  const enTete = (
    <header className="en-tete-argent">
      <div className="en-tete-argent-titre">
        <Fil etapes={[{ libelle: T.SOMMIERS, vers: M.sommiers }, { libelle: T.SITUATION_DE_LA_SGP }]} />
        <TitreEcran titre={T.TITRE_SITUATION} introduction={T.PHRASE_SITUATION} />
      </div>
    </header>
  );
  return (
    <div className="liste-marketeur ecran-des-sommiers">
      {enTete}
      {sommiers ? (
        <Comparaison sommiers={sommiers} jour={jour} dateSaisie={dateSaisie} poserDateSaisie={poserDateSaisie} />
      ) : (
        <section className="card" aria-busy="true" aria-label={T.SITUATION_DE_LA_SGP} />
      )}
    </div>
  );
}

interface ProprietesComparaison {
  sommiers: { ouverts: SommierALaDate[]; autres: SommierALaDate[]; seuil: number; seuilTexte: string };
  jour: string | null;
  dateSaisie: string;
  poserDateSaisie: (texte: string) => void;
}

function Comparaison({ sommiers, jour, dateSaisie, poserDateSaisie }: ProprietesComparaison) {
  const naviguer = useNavigate();
  const actions = useActionsSommiers();
  const [saisis, poserSaisis] = useState<Record<string, string>>({});
  const [ajoutees, poserAjoutees] = useState<Ajoutee[]>([]);
  const [erreur, poserErreur] = useState<{ message: string; surLaDate: boolean } | null>(null);
  const [question, poserQuestion] = useState(false);
  const prochaine = useRef(0);
  const formulaire = useRef<HTMLFormElement | null>(null);
  const quitter = () => naviguer(M.sommiers);
  const auClavier = useFormulaireAuClavier({ quitter });

  const comparaison = useMemo(
    () =>
      comparaisonSgp({
        jour,
        seuil: sommiers.seuil,
        lignes: sommiers.ouverts.map((s) => ({ id: s.id, code: s.code, solde: s.solde, saisi: saisis[s.id] ?? '' })),
        ajoutees: ajoutees.map((a) => ({ code: a.code, saisi: a.saisi })),
        sommiers: [...sommiers.ouverts, ...sommiers.autres],
      }),
    [jour, sommiers, saisis, ajoutees],
  );

  const enregistrer = () => {
    const { verdict } = comparaison;
    if ('refus' in verdict) return poserErreur(verdict.refus);
    poserErreur(null);
    poserQuestion(true);
  };
  const confirmer = async () => {
    const { verdict } = comparaison;
    if ('refus' in verdict || jour === null) return;
    try {
      await actions.enregistrerSituation(jour, verdict.lignes);
    } catch (echec) {
      poserQuestion(false);
      const surLaDate = echec instanceof EcritureRefusee && echec.refus.champ === 'date_situation';
      return poserErreur({ message: messageDeLEchec(echec, CHANGEMENT_NON_ENREGISTRE), surLaDate });
    }
    naviguer(M.sommiers, { state: avecConfirmation({ phrase: verdict.confirmation }) });
  };

  /** Enter moves to the next balance field, after the last to the save button. */
  const suivant = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key !== 'Enter' || e.ctrlKey || e.metaKey) return;
    e.preventDefault();
    const champs = [...(formulaire.current?.querySelectorAll<HTMLInputElement>('input[data-solde-sgp]') ?? [])];
    const rang = champs.indexOf(e.currentTarget);
    (champs[rang + 1] ?? formulaire.current?.querySelector<HTMLButtonElement>('button[type="submit"]'))?.focus();
  };
  /** A readable balance is written back with its thousands spaces. */
  const reecrire = (texte: string, poser: (texte: string) => void) => {
    const lu = lireSoldeSaisi(texte);
    if (lu !== null) poser(formaterEntier(lu));
  };
  const poserSaisi = (id: string) => (texte: string) => poserSaisis((avant) => ({ ...avant, [id]: texte }));
  const changerAjoutee = (cle: number, champ: 'code' | 'saisi', texte: string) =>
    poserAjoutees((avant) => avant.map((a) => (a.cle === cle ? { ...a, [champ]: texte } : a)));

  const dateTexte = jour ? formaterDate(jour) : dateSaisie;
  return (
    <form
      ref={(element) => {
        formulaire.current = element;
        auClavier(element);
      }}
      className="card"
      onSubmit={(e) => {
        e.preventDefault();
        enregistrer();
      }}
    >
      <div className="choix-des-sommiers">
        <div className="f">
          <label htmlFor="date-situation">{T.DATE_DE_LA_SITUATION}</label>
          <input
            id="date-situation"
            className={erreur?.surLaDate ? 'fi err' : 'fi'}
            data-date
            value={dateSaisie}
            aria-describedby={erreur?.surLaDate ? 'date-situation-erreur' : undefined}
            onChange={(e) => poserDateSaisie(e.target.value)}
          />
          {erreur?.surLaDate && (
            <div className="help er" role="alert" id="date-situation-erreur">
              {erreur.message}
            </div>
          )}
        </div>
        <div className="f">
          <span className="lbl">{T.SEUIL_D_ECART}</span>
          <span>
            <strong>{sommiers.seuilTexte}</strong> {T.PAR_SOMMIER}
          </span>
        </div>
        {comparaison.d_accord && (
          <Pastille ton="ok" icone="coche">
            {comparaison.d_accord}
          </Pastille>
        )}
        {comparaison.en_ecart && (
          <Pastille ton="er" icone="alerte">
            {comparaison.en_ecart}
          </Pastille>
        )}
      </div>
      <h2>
        {T.SOMMIERS_OUVERTS_AU.replace('{date}', dateTexte)} <span className="tc">{sommiers.ouverts.length}</span>
      </h2>
      <p className="sous">{T.SOLDES_CHEZ_VOUS}</p>
      <div className="table-de-liste">
        <table className="table-de-la-situation" aria-label={T.SITUATION_DE_LA_SGP}>
          <thead>
            <tr>
              {T.COLONNES_SITUATION.map((c) => (
                <th key={c}>{c}</th>
              ))}
              <th>
                <span className="lu-seulement">{T.RETIRER}</span>
              </th>
            </tr>
          </thead>
          <tbody>
            {sommiers.ouverts.length === 0 && (
              <tr>
                <td colSpan={T.COLONNES_SITUATION.length + 1}>{T.AUCUN_OUVERT}</td>
              </tr>
            )}
            {sommiers.ouverts.map((s, rang) => {
              const ligne = comparaison.lignes[rang];
              return (
                <tr key={s.id}>
                  <td>
                    <Mono>{s.code}</Mono>
                    {s.reference && <div className="sous">{s.reference}</div>}
                  </td>
                  <td>
                    {s.bateau}
                    {s.arrivee && <div className="sous">{s.arrivee}</div>}
                  </td>
                  <td>{s.produit}</td>
                  <td className="r">{s.soldeTexte}</td>
                  <td>
                    <input
                      className="fi num"
                      inputMode="numeric"
                      data-solde-sgp
                      aria-label={T.SOLDE_SGP_POUR.replace('{code}', s.code)}
                      value={saisis[s.id] ?? ''}
                      onChange={(e) => poserSaisi(s.id)(e.target.value)}
                      onBlur={(e) => reecrire(e.target.value, poserSaisi(s.id))}
                      onKeyDown={suivant}
                    />
                  </td>
                  <Comparee ligne={ligne} />
                  <td />
                </tr>
              );
            })}
            {ajoutees.map((a, rang) => {
              const ligne = comparaison.ajoutees[rang];
              return (
                <tr key={a.cle}>
                  <td>
                    <input
                      className="fi"
                      inputMode="numeric"
                      maxLength={4}
                      placeholder={T.NUMERO}
                      aria-label={T.NUMERO_CITE}
                      autoFocus
                      value={a.code}
                      onChange={(e) => changerAjoutee(a.cle, 'code', chiffresDuCode(e.target.value))}
                    />
                  </td>
                  <td>{ligne?.bateau}</td>
                  <td>{ligne?.produit}</td>
                  <td className="r">{ligne?.soldeTexte}</td>
                  <td>
                    <input
                      className="fi num"
                      inputMode="numeric"
                      data-solde-sgp
                      aria-label={T.SOLDE_SGP_POUR.replace('{code}', a.code)}
                      value={a.saisi}
                      onChange={(e) => changerAjoutee(a.cle, 'saisi', e.target.value)}
                      onBlur={(e) => reecrire(e.target.value, (texte) => changerAjoutee(a.cle, 'saisi', texte))}
                      onKeyDown={suivant}
                    />
                  </td>
                  <Comparee ligne={ligne} />
                  <td>
                    <button type="button" className="btn" onClick={() => poserAjoutees((avant) => avant.filter((x) => x.cle !== a.cle))}>
                      {T.RETIRER}
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      <div className="gestes-du-detail">
        <button
          type="button"
          className="btn"
          onClick={() => poserAjoutees((avant) => [...avant, { cle: prochaine.current++, code: '', saisi: '' }])}
        >
          {T.AJOUTER_UNE_LIGNE}
        </button>
        <span className="sous">{T.AIDE_AJOUTER}</span>
      </div>
      {comparaison.notes.length > 0 && (
        <div className="notes-de-la-situation">
          {comparaison.notes.map((n) => (
            <p key={n.gras}>
              <strong>{n.gras}</strong> {n.suite}
            </p>
          ))}
        </div>
      )}
      {erreur && !erreur.surLaDate && (
        <div className="help er" role="alert">
          {erreur.message}
        </div>
      )}
      <div className="barre-saisie">
        <button type="button" className="btn" onClick={quitter}>
          {T.ANNULER}
        </button>
        <Touches />
        <span className="help" role="status">
          {comparaison.recopies}
        </span>
        <button type="submit" className="btn p">
          {T.ENREGISTRER_LA_SITUATION}
        </button>
      </div>
      {question && 'question' in comparaison.verdict && (
        <Question
          id="enregistrer-la-situation"
          titre={comparaison.verdict.question.titre}
          explication={comparaison.verdict.question.explication}
          libelleGarder={T.REVENIR}
          libelleConfirmer={T.ENREGISTRER_LA_SITUATION}
          danger={false}
          confirmer={confirmer}
          surFermeture={() => poserQuestion(false)}
        />
      )}
    </form>
  );
}

function Comparee({ ligne }: { ligne: { ecart: string | null; erreur: boolean; etat: { libelle: string; ton: 'ok' | 'er' } | null } | undefined }) {
  return (
    <>
      <td className={ligne?.erreur ? 'r erreur' : 'r'}>{ligne?.ecart}</td>
      <td>{ligne?.etat && <Pastille ton={ligne.etat.ton}>{ligne.etat.libelle}</Pastille>}</td>
    </>
  );
}
