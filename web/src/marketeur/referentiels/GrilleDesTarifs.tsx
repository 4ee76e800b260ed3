// "Grille des tarifs · dépôt {nom}": the depot's destinations with their tariff, margin under the
// equalisation and zone, the company's values beside the grid's; without a search only the destinations
// the company serves or changed, so that a changed one is always found again. Each row opens its form.
import { type FormEvent, Fragment, type ReactNode, useState } from 'react';
import { Link } from 'react-router';
import { Icone, Pastille } from '../../design';
import {
  changementDeDestination,
  filtrerParRecherche,
  formaterEcartParLitre,
  formaterParLitre,
  type LigneDepots,
  margeDePerequation,
  parLitreEnTexte,
  zoneDeLaDestination,
  type ZoneDeLaGrille,
} from '../../domaine';
import { useFormulaireAuClavier } from '../../socle/formulaires';
import { M } from '../adresses';
import { useEnvoi } from './envoi';
import { useActionsReferentiels } from './gestes';
import { PiedDuFormulaire } from './PiedDuFormulaire';
import type { DestinationDeLaGrille, PageDesReferentiels } from './lectures';

const GRILLE_DES_TARIFS = "Grille des tarifs · dépôt {nom}";
const SOUS_TITRE = "Ce que le transporteur est payé par litre, selon la destination";
const CHERCHER = "Chercher une destination";
const DESTINATION = "Destination";
const ET_VOS_CLIENTS = " et vos clients";
const TARIF_PAR_LITRE = "Tarif par litre";
const MOINS_LE_TARIF = "{péréquation} moins le tarif";
const ZONE = "Zone";
const MODIFIER = "Modifier";
const FERMER = "Fermer";
const MODIFIER_LA_DESTINATION = "Modifier la destination {nom}";
const NOM_DE_LA_GRILLE = "Nom de la grille : {nom national}";
const AUCUN_CLIENT = "Aucun client pour l'instant";
const GRILLE = "grille : {tarif national}";
const VIDE = "—";
const ZONES: Record<ZoneDeLaGrille, { libelle: string; ton: 'ok' | 'al'; icone: 'coche' | 'alerte' }> = {
  bonne: { libelle: "Bonne zone", ton: 'ok', icone: 'coche' },
  hors: { libelle: "Hors bonne zone", ton: 'al', icone: 'alerte' },
  manquant: { libelle: "Tarif manquant", ton: 'al', icone: 'alerte' },
};
const PAS_PROPOSEE = "Pas proposée chez vous";
const MODIFIEE = "Modifiée chez vous";
const AUCUNE_NE_CORRESPOND = "Aucune destination ne correspond.";
const VIENDRONT_ICI = "Les destinations de vos clients viendront ici. Cherchez une destination pour voir son tarif.";
const BONNE_ZONE =
  "Bonne zone : le tarif est plus petit que la péréquation de {péréquation} GNF par litre. Une livraison hors bonne zone coûte plus en transport que ce que l'État paie :";
const LA_SIMULER = "la simuler avant de l'accepter";

const tarifOuVide = (tarif: number) => (tarif > 0 ? formaterParLitre(tarif) : VIDE);

export function GrilleDesTarifs({ page, depot, saisie }: { page: PageDesReferentiels; depot: LigneDepots | null; saisie: boolean }) {
  const [recherche, poserRecherche] = useState('');
  const [ouverte, poserOuverte] = useState<string | null>(null);
  const avecRecherche = recherche.trim() !== '';
  const lignes = avecRecherche
    ? filtrerParRecherche(page.grille, recherche, (l) => [l.destination.nom, l.nationale.nom])
    : page.grille.filter((l) => l.proposee || l.modifiee);
  const comparees = lignes.map((l) => ({ tarif: l.destination.tarif, perequation: page.perequation }));
  const marges = formaterEcartParLitre(margeDePerequation(comparees));
  const zones = zoneDeLaDestination(comparees);
  const perequation = formaterParLitre(page.perequation);

  return (
    <section className="card referentiels-section" aria-labelledby="grille-titre">
      <div className="sh">
        <div>
          <h2 id="grille-titre">{GRILLE_DES_TARIFS.replace('{nom}', depot?.nom ?? page.depotId)}</h2>
          <p>{SOUS_TITRE}</p>
        </div>
        <div className="recherche-de-liste referentiels-recherche">
          <Icone nom="loupe" />
          <input type="search" className="fi" aria-label={CHERCHER} placeholder={CHERCHER} value={recherche} onChange={(e) => poserRecherche(e.target.value)} />
        </div>
      </div>
      {lignes.length === 0 ? (
        <p className="vide referentiels-vide">{avecRecherche ? AUCUNE_NE_CORRESPOND : VIENDRONT_ICI}</p>
      ) : (
        <div className="referentiels-defile">
          <table className="referentiels-grille">
            <thead>
              <tr>
                <th>
                  {DESTINATION}
                  <span className="referentiels-discret">{ET_VOS_CLIENTS}</span>
                </th>
                <th className="r">{TARIF_PAR_LITRE}</th>
                <th className="r">{MOINS_LE_TARIF.replace('{péréquation}', perequation)}</th>
                <th>{ZONE}</th>
                <th>
                  <span className="lu-seulement">{MODIFIER}</span>
                </th>
              </tr>
            </thead>
            <tbody>
              {lignes.map((ligne, rang) => (
                <Fragment key={ligne.destination.id}>
                  <LigneDeLaGrille
                    ligne={ligne}
                    marge={marges[rang]!}
                    zone={zones[rang]!}
                    saisie={saisie}
                    ouverte={ouverte === ligne.destination.id}
                    basculer={() => poserOuverte((avant) => (avant === ligne.destination.id ? null : ligne.destination.id))}
                  />
                  {saisie && ouverte === ligne.destination.id && (
                    <tr className="referentiels-sous-ligne">
                      <td colSpan={5}>
                        <FormulaireDestination ligne={ligne} fermer={() => poserOuverte(null)} />
                      </td>
                    </tr>
                  )}
                </Fragment>
              ))}
            </tbody>
          </table>
        </div>
      )}
      <p className="referentiels-pied">
        {BONNE_ZONE.replace('{péréquation}', perequation)} <Link to={M.perequation}>{LA_SIMULER}</Link>.
      </p>
    </section>
  );
}

function LigneDeLaGrille({
  ligne,
  marge,
  zone,
  saisie,
  ouverte,
  basculer,
}: {
  ligne: DestinationDeLaGrille;
  marge: string;
  zone: ZoneDeLaGrille;
  saisie: boolean;
  ouverte: boolean;
  basculer: () => void;
}) {
  const { destination, nationale } = ligne;
  const pastille = ZONES[zone];
  return (
    <tr className={destination.active ? undefined : 'referentiels-eteinte'}>
      <td className="referentiels-destination">
        <strong>{destination.nom}</strong>
        {destination.nom !== nationale.nom && <div className="sous">{NOM_DE_LA_GRILLE.replace('{nom national}', nationale.nom)}</div>}
        <div className="sous">{ligne.stations.length > 0 ? ligne.stations.join(', ') : AUCUN_CLIENT}</div>
      </td>
      <td className="r">
        {tarifOuVide(destination.tarif)}
        {destination.tarif !== nationale.tarif && (
          <div className="sous">{GRILLE.replace('{tarif national}', nationale.tarif === 0 ? VIDE : formaterParLitre(nationale.tarif))}</div>
        )}
      </td>
      <td className={zone === 'hors' ? 'r neg' : 'r'}>{zone === 'manquant' ? VIDE : marge}</td>
      <td className="referentiels-zone">
        <div>
          <Pastille ton={pastille.ton} icone={pastille.icone}>
            {pastille.libelle}
          </Pastille>
          {!destination.active ? <Pastille ton="at">{PAS_PROPOSEE}</Pastille> : ligne.modifiee && <Pastille ton="pe">{MODIFIEE}</Pastille>}
        </div>
      </td>
      <td className="r">
        {/* Open, the button is named by its word "Fermer" and points to the form, which bears the name. */}
        {saisie && (
          <button
            type="button"
            className="btn sm"
            aria-expanded={ouverte}
            aria-controls={ouverte ? `destination-${destination.id}` : undefined}
            aria-label={ouverte ? undefined : MODIFIER_LA_DESTINATION.replace('{nom}', destination.nom)}
            onClick={basculer}
          >
            {ouverte ? FERMER : MODIFIER}
          </button>
        )}
      </td>
    </tr>
  );
}

const NOM_CHEZ_VOUS = "Nom chez vous";
const AIDE_DU_NOM = "Nom de la grille : {nom}";
const TARIF_CHEZ_VOUS = "Tarif par litre chez vous";
const AIDE_DU_TARIF = "Tarif de la grille : {tarif}";
const MANQUANT = "manquant";
const PROPOSEE_CHEZ_VOUS = "Proposée chez vous";
const ELLE_SE_CHOISIT = "Oui, elle se choisit";
const ENREGISTRER = "Enregistrer la destination";
const REVENIR = "Revenir à la valeur nationale";

function FormulaireDestination({ ligne, fermer }: { ligne: DestinationDeLaGrille; fermer: () => void }) {
  const { destination, nationale } = ligne;
  const { modifierDestination, revenirALaDestinationNationale } = useActionsReferentiels();
  const { enCours, erreur, poserErreur, envoyer } = useEnvoi(fermer);
  const [nom, poserNom] = useState(destination.nom);
  const [tarif, poserTarif] = useState(destination.tarif < 0 ? '' : parLitreEnTexte(destination.tarif));
  const [active, poserActive] = useState(destination.active);
  const formulaire = useFormulaireAuClavier({ quitter: fermer });
  const id = `destination-${destination.id}`;

  const enregistrer = (evenement: FormEvent) => {
    evenement.preventDefault();
    const changement = changementDeDestination(nationale, { nom, tarif, active });
    if (changement.erreur) return poserErreur(changement.erreur);
    envoyer(() => modifierDestination(destination.id, destination.surcharge, changement.colonnes));
  };
  const erreurDe = (champ: string) => (erreur?.champ === champ ? erreur.message : null);
  const erreurDuFormulaire = erreur && erreur.champ !== 'nom' && erreur.champ !== 'tarif' ? erreur.message : null;
  const changer = (poser: (texte: string) => void) => (texte: string) => {
    poser(texte);
    poserErreur(null);
  };

  return (
    <form
      ref={formulaire}
      id={id}
      className="referentiels-formulaire"
      aria-label={MODIFIER_LA_DESTINATION.replace('{nom}', destination.nom)}
      onSubmit={enregistrer}
      noValidate
    >
      <div className="referentiels-champs">
        <Champ id={`${id}-nom`} libelle={NOM_CHEZ_VOUS} aide={AIDE_DU_NOM.replace('{nom}', nationale.nom)} erreur={erreurDe('nom')}>
          {(proprietes) => <input {...proprietes} className={erreurDe('nom') ? 'fi err' : 'fi'} value={nom} onChange={(e) => changer(poserNom)(e.target.value)} />}
        </Champ>
        <Champ
          id={`${id}-tarif`}
          libelle={TARIF_CHEZ_VOUS}
          aide={AIDE_DU_TARIF.replace('{tarif}', nationale.tarif === 0 ? MANQUANT : formaterParLitre(nationale.tarif))}
          erreur={erreurDe('tarif')}
        >
          {(proprietes) => (
            <input {...proprietes} className={erreurDe('tarif') ? 'fi num err' : 'fi num'} inputMode="decimal" value={tarif} onChange={(e) => changer(poserTarif)(e.target.value)} />
          )}
        </Champ>
        <fieldset className="f">
          <legend>{PROPOSEE_CHEZ_VOUS}</legend>
          <label className="chk">
            <input type="checkbox" checked={active} onChange={(e) => poserActive(e.target.checked)} />
            {ELLE_SE_CHOISIT}
          </label>
        </fieldset>
      </div>
      <PiedDuFormulaire
        erreur={erreurDuFormulaire}
        enCours={enCours}
        enregistrer={ENREGISTRER}
        fermer={fermer}
        revenir={ligne.modifiee && destination.surcharge ? { libelle: REVENIR, faire: () => envoyer(() => revenirALaDestinationNationale(destination.surcharge!)) } : null}
      />
    </form>
  );
}

interface ProprietesDuChamp {
  id: string;
  autoComplete: 'off';
  'aria-invalid'?: true;
}

/** A labelled field with its help line, or its error in place of it. */
function Champ({
  id,
  libelle,
  aide,
  erreur,
  children,
}: {
  id: string;
  libelle: string;
  aide: string;
  erreur: string | null;
  children: (proprietes: ProprietesDuChamp) => ReactNode;
}) {
  return (
    <div className="f">
      <label htmlFor={id}>{libelle}</label>
      {children({ id, autoComplete: 'off', ...(erreur ? { 'aria-invalid': true as const } : {}) })}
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
