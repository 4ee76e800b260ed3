// The list of a note's eight steps: for each its rank (a tick once passed), its name, what it means for
// this note, who ticked it, the gesture on the next step's line, and when it was passed or what it
// awaits.
import type { ReactNode } from 'react';
import { useMemo } from 'react';
import { Icone, Pastille } from '../../design';
import {
  avancement,
  type BonVu,
  type CleEtape,
  formaterHeure,
  formaterInstantEtape,
  formaterJourMois,
  formaterLitres,
  jourDeLInstant,
  NOMBRE_ETAPES,
} from '../../domaine';
import { useQuiAFait } from '../../socle/journal';
import { type EtapeVue, etapesVues, rangPrecedent } from './etapes';
import {
  ANNULE,
  APRES_L_ETAPE,
  APRES_L_IMPRESSION,
  CITERNE_DU_CHARGEMENT,
  COCHE_PAR,
  COCHEZ_DANS_L_ORDRE,
  FOIS,
  IMPRIME_EN,
  JAUGES_AU_DEPOT,
  LE_GERANT_SIGNE,
  LE_TRANSPORTEUR_RAPPORTE,
  LES_8_ETAPES,
  MOTIF,
  NOM_DES_ETAPES,
  POUR_L_ESSENCE,
  PROCHAINE_ETAPE,
  REIMPRIME_LE,
  SANS_OBJET,
  SANS_OBJET_GASOIL,
} from './textes';

function reimpression(bon: BonVu): string {
  if (!bon.reimprime_le) return '';
  const le = REIMPRIME_LE.replace('{jour/mois}', formaterJourMois(jourDeLInstant(bon.reimprime_le))).replace(
    '{heure}',
    formaterHeure(bon.reimprime_le),
  );
  const fois = bon.reimpressions > 1 ? FOIS.replace('{n}', String(bon.reimpressions)) : '';
  const motif = bon.reimprime_motif ? MOTIF.replace('{motif}', bon.reimprime_motif) : '';
  return `${le}${fois}${motif}`;
}

function precision(cle: CleEtape, vue: EtapeVue, bon: BonVu, exemplaires: number): string | null {
  switch (cle) {
    case 'edite_signe':
      return `${IMPRIME_EN.replace('{n}', String(exemplaires))}${reimpression(bon)}`;
    case 'sortie_ecor':
      return vue.sansObjet ? SANS_OBJET_GASOIL : POUR_L_ESSENCE;
    case 'charge': {
      const jauges = JAUGES_AU_DEPOT.replace('{litres}', formaterLitres(bon.charge_litres ?? bon.quantite_litres));
      return bon.immatriculation ? `${jauges}${CITERNE_DU_CHARGEMENT.replace('{immatriculation}', bon.immatriculation)}` : jauges;
    }
    case 'livre_signe':
      return LE_GERANT_SIGNE;
    case 'retour_recu':
      return LE_TRANSPORTEUR_RAPPORTE;
    default:
      return null;
  }
}

function Quand({ vues, rang, bon }: { vues: readonly EtapeVue[]; rang: number; bon: BonVu }) {
  const vue = vues[rang]!;
  if (vue.passee) return vue.instant ? formaterInstantEtape([vue.instant])[0] : SANS_OBJET;
  if (vue.suivante) return <Pastille ton="pe">{PROCHAINE_ETAPE}</Pastille>;
  if (bon.annule_le) return ANNULE;
  const precedent = rangPrecedent(vues, rang);
  if (!bon.imprime_le && precedent === null) return APRES_L_IMPRESSION;
  return APRES_L_ETAPE.replace('{rang}', String(precedent ?? 1));
}

export interface ProprietesEtapesDuBon {
  bon: BonVu;
  /** The sheets of the form the note is printed on. */
  exemplaires: number;
  /** The gesture on the next step, shown in its line. */
  geste?: ReactNode;
}

export function EtapesDuBon({ bon, exemplaires, geste }: ProprietesEtapesDuBon) {
  const vues = useMemo(() => etapesVues(bon), [bon]);
  const fait = useMemo(() => avancement([bon])[0]!, [bon]);
  const quiAFait = useQuiAFait('bons_livraison', bon.id);
  return (
    <section className="card etapes-du-bon">
      <div className="sh">
        <div>
          <h2>{LES_8_ETAPES}</h2>
          <p>{COCHEZ_DANS_L_ORDRE}</p>
        </div>
        <span className="n">{`${fait} sur ${NOMBRE_ETAPES}`}</span>
      </div>
      <ol className="stl" aria-label={NOM_DES_ETAPES.replace('{numéro}', bon.numeroComplet)}>
        {vues.map((vue, rang) => {
          const { etape } = vue;
          const texte = precision(etape.cle, vue, bon, exemplaires);
          const nom = vue.instant ? quiAFait(etape.colonne) : null;
          return (
            <li key={etape.cle} className={vue.passee ? 'fait' : vue.suivante ? 'on' : undefined}>
              <span className="cle">{vue.passee ? <Icone nom="coche" /> : etape.rang}</span>
              <div className="etape">
                <strong>{etape.nom}</strong>
                {texte && <span className="precision">{texte}</span>}
                {nom && <span className="precision">{COCHE_PAR.replace('{nom}', nom)}</span>}
                {vue.suivante && geste}
              </div>
              <span className="quand">
                <Quand vues={vues} rang={rang} bon={bon} />
              </span>
            </li>
          );
        })}
      </ol>
    </section>
  );
}
