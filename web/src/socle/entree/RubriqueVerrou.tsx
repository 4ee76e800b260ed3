// The "Verrou" section of each module's settings screen: the company's lock delay, the same on all its
// devices, written like any entry (also offline). Read only for a profile without entry in the zone.
import { type FormEvent, useId, useState } from 'react';
import { Icone } from '../../design/Icone';
import { DELAIS_DU_VERROU, delaiDuVerrou } from '../../domaine';
import { EcritureRefusee } from '../../donnees/ecritureRefusee';
import { useBase, useRequete } from '../../donnees/lectures';
import { useEnregistrement } from '../formulaires';
import { useSaisie, useSession, useSessionOuverte } from '../session';
import './entree.css';

const PHRASE = 'Après ce temps sans rien faire, Ambrelune se verrouille sur tous les appareils de {nom de la société} : le code à quatre chiffres le rouvre'.split('{nom de la société}');
const MINUTES = '{m} minutes';
const ENREGISTRE = 'Réglage enregistré.';

type Issue = { ton: 'ok' | 'er'; message: string };

export function RubriqueVerrou() {
  const { abonne } = useSessionOuverte();
  const { contexteEcriture } = useSession();
  const base = useBase();
  const saisie = useSaisie();
  const id = useId();
  const { lignes, pret } = useRequete('SELECT verrou_minutes FROM reglages_abonne LIMIT 1');
  const stocke = pret ? delaiDuVerrou(lignes[0] ?? null) : null;
  const [choix, poserChoix] = useState<number | null>(null);
  /** The delay just saved, shown until the live read brings it back. */
  const [enregistre, poserEnregistre] = useState<number | null>(null);
  if (enregistre !== null && stocke === enregistre) poserEnregistre(null);
  const [issue, poserIssue] = useState<Issue | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const montre = choix ?? enregistre ?? stocke;

  const garder = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (choix === null || choix === stocke) return;
    void enregistrer(async () => {
      const ecriture = { table: 'reglages_abonne', operation: 'PATCH' as const, id: abonne.id, donnees: { verrou_minutes: choix } };
      try {
        await base.ecrire([ecriture], contexteEcriture());
        poserEnregistre(choix);
        poserChoix(null);
        poserIssue({ ton: 'ok', message: ENREGISTRE });
      } catch (echec) {
        if (!(echec instanceof EcritureRefusee)) throw echec;
        poserIssue({ ton: 'er', message: echec.refus.message });
      }
    });
  };

  return (
    <section className="card" id="verrou" aria-labelledby={`${id}-titre`}>
      <div className="sh">
        <div>
          <h2 id={`${id}-titre`}>{'Verrou'}</h2>
          <p>
            {PHRASE[0]}
            {abonne.nom}
            {PHRASE[1]}
          </p>
        </div>
      </div>
      <form className="rubrique-verrou" onSubmit={garder}>
        <div className="f">
          <label htmlFor={id}>{'Verrouiller après'}</label>
          <select
            id={id}
            className="fi"
            value={montre ?? ''}
            disabled={montre === null || !saisie}
            onChange={(evenement) => {
              poserChoix(Number(evenement.target.value));
              poserIssue(null);
            }}
          >
            {montre === null && <option value="" />}
            {DELAIS_DU_VERROU.map((minutes) => (
              <option key={minutes} value={minutes}>
                {MINUTES.replace('{m}', String(minutes))}
              </option>
            ))}
          </select>
          {issue && (
            <div className={`help ${issue.ton}`} role={issue.ton === 'ok' ? 'status' : 'alert'}>
              {issue.ton === 'ok' && <Icone nom="coche" />}
              {issue.message}
            </div>
          )}
        </div>
        {saisie && (
          <button type="submit" className="btn p" disabled={stocke === null || choix === null || choix === stocke || enCours}>
            <Icone nom="coche" />
            {'Enregistrer'}
          </button>
        )}
      </form>
    </section>
  );
}
