// Step 1 of the note path, "Compléter le bon de livraison": a new note for an order (the one named in
// the address, else the one proposed), or a saved note not yet printed. Opening it writes nothing; a note
// printed or cancelled is sent to its card.
import { Link, Navigate, useParams, useSearchParams } from 'react-router';
import { Icone, TitreEcran } from '../../design';
import { numeroDeCommande } from '../../domaine';
import { Fil, useBandeauSansReseau, useCetAppareil } from '../../socle/coques';
import { EcranVide } from '../../socle/listes';
import { useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { COMMANDE_INTROUVABLE } from '../gestes';
import { EnTeteBon } from './EnTeteBon';
import { EtapeCompleter } from './EtapeCompleter';
import { horsParcours } from './horsParcours';
import { useCommandesAServir } from './lectures';
import {
  AUCUNE_COMMANDE_A_SERVIR,
  BON_INTROUVABLE,
  BONS_DE_LIVRAISON,
  NOUVEAU_BON,
  NOUVEAU_BON_DE_COMMANDE,
  PHRASE_AILLEURS,
  PHRASE_EMETTEUR_ENREGISTRE,
  PHRASE_EMETTEUR_NOUVEAU,
  SANS_RESEAU_AILLEURS,
  SANS_RESEAU_EMETTEUR,
  TOUJOURS_D_UNE_COMMANDE,
  VOIR_LES_BONS,
} from './textes';
import { useBrouillon } from './useBrouillon';
import './bons.css';

export function NouveauBon() {
  const { id } = useParams();
  const [parametres] = useSearchParams();
  const bonId = id ?? null;
  const demandee = parametres.get('commande');
  const choix = useCommandesAServir();
  const commandeId = bonId === null ? (demandee ?? choix.proposee) : null;
  const { pret, brouillon } = useBrouillon(bonId, commandeId);
  const { appareil } = useSessionOuverte();
  const cetAppareil = useCetAppareil();
  useBandeauSansReseau(appareil.emetteur ? SANS_RESEAU_EMETTEUR : SANS_RESEAU_AILLEURS.replace('{appareil}', cetAppareil), false);

  if (brouillon && horsParcours(brouillon.bon)) return <Navigate to={M.bon(brouillon.bon.id)} replace />;
  if (bonId !== null && pret && brouillon === null) {
    return <SansBon phrase={BON_INTROUVABLE} vers={M.bons} libelle={VOIR_LES_BONS} />;
  }
  if (bonId === null && choix.pret && commandeId === null) {
    return <SansBon phrase={AUCUNE_COMMANDE_A_SERVIR} vers={M.commandeNouvelle} libelle={NOUVEAU_BON_DE_COMMANDE} />;
  }
  if (bonId === null && pret && brouillon === null) {
    return <SansBon phrase={COMMANDE_INTROUVABLE} vers={M.bons} libelle={VOIR_LES_BONS} />;
  }
  if (!pret || brouillon === null || !choix.pret) return <SansBon />;

  const { bon, commande, existe, numeroComplet } = brouillon;
  const [deLaCommande] = numeroDeCommande([commande.numero]);
  const phrase = !appareil.emetteur ? PHRASE_AILLEURS : existe ? PHRASE_EMETTEUR_ENREGISTRE : PHRASE_EMETTEUR_NOUVEAU;
  return (
    <div className="parcours-du-bon">
      <EnTeteBon
        etape={1}
        numero={bon.numero === null ? null : numeroComplet}
        bonId={existe ? bon.id : null}
        prevu={!existe}
        phrase={phrase.replace('{commande}', deLaCommande!)}
      />
      <EtapeCompleter key={existe ? bon.id : commande.id} brouillon={brouillon} aServir={choix.aServir} />
    </div>
  );
}

/** The page while the note is read, or when there is no note to show, with what to do instead. */
function SansBon({ phrase, vers, libelle }: { phrase?: string; vers?: string; libelle?: string }) {
  return (
    <div className="parcours-du-bon">
      <Fil etapes={[{ libelle: BONS_DE_LIVRAISON, vers: M.bons }, { libelle: NOUVEAU_BON }]} />
      <TitreEcran titre={NOUVEAU_BON} />
      {phrase && (
        <EcranVide phrase={<><strong>{TOUJOURS_D_UNE_COMMANDE}</strong> {phrase}</>}>
          <Link className="btn" to={vers!}>
            <Icone nom="fleche-droite" />
            {libelle}
          </Link>
        </EcranVide>
      )}
    </div>
  );
}
