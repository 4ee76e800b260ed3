// "Régler le décompte": the driver's trips to settle and his salary as ticks, the day and the amount handed
// beside the panel that computes the amount alone; a question before the one settlement is written. The
// screen is filled once, when the statement is read: a statement changed since is refused by the rules.
// Every figure and sentence comes from the domain; the screen keeps only the ticks, the day and the amount.
import { type FormEvent, useMemo, useState } from 'react';
import { useNavigate, useParams } from 'react-router';
import { Note } from '../../design';
import { type CaseDuReglement, type ChauffeurVu, DATE_ILLISIBLE, ecranReglerLeDecompte, formaterDate, montantDuReglement } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { Champ as ChampTexte } from '../../socle/entree/Champ';
import {
  BarreDuFormulaire,
  Champ,
  dateDepuisTexte,
  EnTeteDuFormulaire,
  ligneDuChamp,
  messageDeLEchec,
  Question,
  useFormulaireAuClavier,
} from '../../socle/formulaires';
import { aujourdhui } from '../../socle/horloge';
import { T } from '../adresses';
import { Introuvable } from '../../socle/listes';
import { INTROUVABLES } from '../introuvables';
import { useChauffeur } from './lectures';
import { useActionsChauffeurs } from './useActionsChauffeurs';
import './chauffeurs.css';

const CHAUFFEURS = 'Chauffeurs';
const REGLER = 'Régler le décompte';
const LES_VOYAGES = 'Les voyages à régler';
const LE_SALAIRE = 'Le salaire';
const CALCULE_SEUL = 'Le montant, calculé seul';
const MONTANT_VERSE = 'Montant versé';
const PROPOSE = "Proposé : ce que le décompte lui doit ; rien quand c'est lui qui doit.";
const JOUR_A_VENIR = "Un règlement ne se date pas d'un jour à venir.";
const VERSE_ILLISIBLE = "Ce qui est versé s'écrit en francs, sans décimales, zéro ou plus.";
const REVENIR = 'Revenir au décompte';

type Champs = Partial<Record<'date_reglement' | 'verse', string>>;

export function ReglerLeDecompte() {
  const { id = '' } = useParams();
  const { chauffeur, pret } = useChauffeur(id);
  if (!pret) return null;
  if (!chauffeur) return <Introuvable {...INTROUVABLES.chauffeur} />;
  return <Reglement key={id} lu={chauffeur} />;
}

function Reglement({ lu }: { lu: ChauffeurVu }) {
  const naviguer = useNavigate();
  const { reglerLeDecompte } = useActionsChauffeurs();
  // Filled once: the statement as it was read when the screen opened.
  const [chauffeur] = useState(lu);
  const ecran = useMemo(() => ecranReglerLeDecompte(chauffeur), [chauffeur]);
  const [jour, poserJour] = useState(() => formaterDate(aujourdhui()));
  const [coches, poserCoches] = useState<readonly string[]>(() => ecran.voyages.map((v) => v.id));
  const [salaire, poserSalaire] = useState(ecran.salaire?.coche ?? false);
  const [verse, poserVerse] = useState<string | null>(null);
  const [erreurs, poserErreurs] = useState<Champs>({});
  const [generale, poserGenerale] = useState<string | null>(null);
  const [question, poserQuestion] = useState(false);
  const montant = useMemo(() => montantDuReglement(chauffeur, { voyages: coches, salaire, verse }), [chauffeur, coches, salaire, verse]);
  const carte = T.chauffeur(chauffeur.id);
  const formulaire = useFormulaireAuClavier({ quitter: () => naviguer(carte) });
  const cocher = (voyage: string, oui: boolean) =>
    poserCoches((avant) => (oui ? ecran.voyages.map((v) => v.id).filter((i) => i === voyage || avant.includes(i)) : avant.filter((i) => i !== voyage)));

  const jourLu = (): string | null => dateDepuisTexte(jour);

  const soumettre = (evenement: FormEvent) => {
    evenement.preventDefault();
    const lu = jourLu();
    const fautes: Champs = {};
    if (lu === null) fautes.date_reglement = DATE_ILLISIBLE;
    else if (lu > aujourdhui()) fautes.date_reglement = JOUR_A_VENIR;
    if (montant.verse === null) fautes.verse = VERSE_ILLISIBLE;
    poserErreurs(fautes);
    poserGenerale(montant.rien);
    if (Object.keys(fautes).length === 0 && montant.rien === null) poserQuestion(true);
  };

  const regler = async () => {
    const lu = jourLu();
    if (lu === null || montant.verse === null) return;
    try {
      await reglerLeDecompte(chauffeur.id, chauffeur.decompte, { voyages: coches, salaire, verse: montant.verse }, lu);
    } catch (echec) {
      const champ = echec instanceof EcritureRefusee ? echec.refus.champ : null;
      if (champ === 'date_reglement' || champ === 'verse') poserErreurs({ [champ]: messageDeLEchec(echec) });
      else poserGenerale(messageDeLEchec(echec));
      return;
    }
    // The card takes this address's place: going back cannot settle twice.
    naviguer(carte, { replace: true });
  };

  return (
    <form ref={formulaire} className="regler-le-decompte" onSubmit={soumettre} noValidate>
      <EnTeteDuFormulaire
        fil={[{ libelle: CHAUFFEURS, vers: T.chauffeurs }, { libelle: chauffeur.nom, vers: carte }, { libelle: REGLER }]}
        titre={REGLER}
        introduction={ecran.lead}
      />
      <div className="corps-de-fiche">
        <section className="card colonne" aria-labelledby="decompte-du-chauffeur">
          <div className="sh">
            <h2 id="decompte-du-chauffeur">{ecran.titre}</h2>
          </div>
          <ChampTexte
            id="reglement-jour"
            libelle="Réglé le"
            placeholder="jj/mm/aaaa"
            data-date=""
            valeur={jour}
            surSaisie={poserJour}
            erreur={erreurs.date_reglement}
          />
          <fieldset className="cases-du-reglement">
            <legend>{LES_VOYAGES}</legend>
            {ecran.voyages.map((v) => (
              <Case key={v.id} cas={v} coche={coches.includes(v.id)} surCoche={(oui) => cocher(v.id, oui)} />
            ))}
            {ecran.aucun && <p className="help">{ecran.aucun}</p>}
            {ecran.aSonRetour && <Note ton="al">{ecran.aSonRetour}</Note>}
          </fieldset>
          {ecran.salaire && (
            <fieldset className="cases-du-reglement">
              <legend>{LE_SALAIRE}</legend>
              <Case cas={{ id: 'salaire', libelle: ecran.salaire.libelle, detail: ecran.salaire.detail }} coche={salaire} surCoche={poserSalaire} />
            </fieldset>
          )}
          {ecran.autres.length > 0 && (
            <fieldset className="cases-du-reglement">
              <legend>{ecran.titreDesAutres}</legend>
              {ecran.autres.map((v) => (
                <Case key={v.id} cas={v} coche={false} />
              ))}
            </fieldset>
          )}
        </section>
        <section className="card colonne" aria-labelledby="montant-calcule-seul">
          <div className="sh">
            <h2 id="montant-calcule-seul">{CALCULE_SEUL}</h2>
          </div>
          <div>
            {montant.lignes.map((l) => (
              <div key={l.libelle} className="row">
                <span>
                  {l.libelle}
                  {l.detail && <div className="sous">{l.detail}</div>}
                </span>
                <span className="num">{l.montant}</span>
              </div>
            ))}
            <div className="row total-du-decompte">
              <span>{montant.total.libelle}</span>
              <span className="num">{montant.total.montant}</span>
            </div>
          </div>
          <Champ id="reglement-verse" libelle={MONTANT_VERSE} aide={PROPOSE} erreur={erreurs.verse}>
            <div className="u">
              <input
                id="reglement-verse"
                className={erreurs.verse ? 'fi num err' : 'fi num'}
                inputMode="numeric"
                value={verse ?? montant.propose}
                onChange={(e) => poserVerse(e.target.value)}
                aria-invalid={erreurs.verse ? true : undefined}
                aria-describedby={ligneDuChamp('reglement-verse')}
              />
              <span>GNF</span>
            </div>
          </Champ>
          {montant.solde && (
            <div className="row total-du-decompte" role="status">
              <span>
                {montant.solde.libelle}
                <div className="sous">{montant.solde.detail}</div>
              </span>
              <span className="num">{montant.solde.montant}</span>
            </div>
          )}
        </section>
      </div>
      <BarreDuFormulaire erreur={generale} annuler={() => naviguer(carte)} enregistrer={REGLER} mot="régler" enCours={question} />
      {question && montant.question && (
        <Question
          id="regler-le-decompte"
          titre={montant.question.titre}
          explication={montant.question.texte}
          libelleGarder={REVENIR}
          libelleConfirmer={REGLER}
          danger={false}
          confirmer={regler}
          surFermeture={() => poserQuestion(false)}
        />
      )}
    </form>
  );
}

/** One tick with what it settles under it; without `surCoche`, switched off and saying why under it. */
function Case({ cas, coche, surCoche }: { cas: CaseDuReglement; coche: boolean; surCoche?: (oui: boolean) => void }) {
  const detail = `case-${cas.id}-detail`;
  return (
    <label className="chk">
      <input
        type="checkbox"
        checked={coche}
        aria-disabled={surCoche ? undefined : true}
        aria-describedby={detail}
        onChange={(e) => surCoche?.(e.target.checked)}
      />
      <span>
        {cas.libelle}
        <span id={detail} className="sous">
          {cas.detail}
        </span>
      </span>
    </label>
  );
}
