// Step 2 of the note path: the one sommier the note draws on. The product's open sommiers that cover
// the note are offered, plus the note's current one; nothing is chosen in advance for a new note. The
// choice is written only when the user continues.
import { type FormEvent, useState } from 'react';
import { Link, Navigate, useNavigate, useParams } from 'react-router';
import { Icone, Note, Pastille } from '../../design';
import { type LigneBonsLivraison, numeroDeCommande, type SommierDuBon } from '../../domaine';
import { messageDeLEchec, useEnregistrement } from '../../socle/formulaires';
import { useBandeauSansReseau, useCetAppareil } from '../../socle/coques';
import { useSessionOuverte } from '../../socle/session';
import { M } from '../adresses';
import { useActionsMarketeur } from '../gestes';
import { EnTeteBon } from './EnTeteBon';
import { useBrouillon } from './useBrouillon';
import { horsParcours } from './horsParcours';
import { type ChoixDuSommier, useChoixDuSommier, useVueDuBon } from './lecturesDesEtapes';
import './choixEtImpression.css';

const BANDEAU_EMETTEUR =
  "Ce poste émet les bons de livraison : les soldes des sommiers sont ceux de ce poste et le bon de livraison s'imprime. Il partira quand le réseau reviendra.";
const BANDEAU_AILLEURS = (appareil: string) =>
  `Les soldes des sommiers sont ceux de ${appareil}. Le bon de livraison partira quand le réseau reviendra, puis le poste du bureau l'imprimera.`;
const PHRASE = (commande: string, resume: string) => `Bon de commande ${commande} · ${resume}`;
const QUEL_SOMMIER = 'Quel sommier sert ce bon de livraison ?';
const UN_SEUL = "Un bon de livraison, un seul sommier. C'est vous qui choisissez ; la SGP débite le sommier écrit sur le bon de livraison.";
const CHOISIR = (code: string) => `Choisir le sommier ${code}`;
const COLONNE_SOMMIER = (du: string) => `Sommier ${du}`;
const RECEPTION = 'Réception';
const SOLDE = 'Solde';
const APRES = 'Après ce bon de livraison';
const ECART = 'Écart avec la SGP';
const PANNEAU = 'Le bon de livraison et son sommier';
const QUANTITE = 'Quantité du bon de livraison';
const SOMMIER_CHOISI = 'Sommier choisi';
const A_CHOISIR = 'à choisir';
const SOLDE_AVANT = 'Solde avant le bon de livraison';
const SOLDE_APRES = 'Après le bon de livraison';
const COUVERT = 'Couvert';
const UN_PAR_SOMMIER = "Un bon de commande plus grand que le solde d'un sommier donne un bon de livraison par sommier";
const VOYEZ = ' : voyez le bon de commande ';
const RETOUR = 'Retour : compléter le bon de livraison';
const CHOISI = (code: string) => `Sommier choisi : ${code}`;
const CONTINUER_EMETTEUR = 'Continuer : vérifier et imprimer';
const CONTINUER_AILLEURS = 'Continuer : vérifier le bon de livraison';
const SANS_CHOIX = 'Choisissez le sommier de ce bon de livraison.';
const ECHEC = "Le sommier n'a pas pu être enregistré sur cet appareil. Réessayez.";

export function ChoisirSommier() {
  const { id } = useParams();
  const { emetteur } = useSessionOuverte().appareil;
  const cetAppareil = useCetAppareil();
  useBandeauSansReseau(emetteur ? BANDEAU_EMETTEUR : BANDEAU_AILLEURS(cetAppareil), false);
  const { pret, brouillon } = useBrouillon(id ?? null, null);
  if (!pret) return null;
  if (!brouillon || !id) return <Navigate to={M.bons} replace />;
  if (horsParcours(brouillon.bon)) return <Navigate to={M.bon(id)} replace />;
  return <Choix id={id} bon={brouillon.bon} numeroComplet={brouillon.numeroComplet} commande={brouillon.commande} emetteur={emetteur} />;
}

interface ProprietesChoix {
  id: string;
  bon: LigneBonsLivraison;
  numeroComplet: string;
  commande: { numero: number | null };
  emetteur: boolean;
}

function Choix({ id, bon, numeroComplet, commande, emetteur }: ProprietesChoix) {
  const choix = useChoixDuSommier(bon);
  const vue = useVueDuBon(bon);
  const [choisi, poserChoisi] = useState<string | null>(bon.sommier_id);
  const [erreur, poserErreur] = useState<string | null>(null);
  const { enCours, enregistrer } = useEnregistrement();
  const { completerBon } = useActionsMarketeur();
  const naviguer = useNavigate();
  if (!choix || !vue) return null;
  const lignes = choix.vue.groupes.flatMap((g) => g.sommiers);
  const ligne = lignes.find((s) => s.id === choisi) ?? null;

  const choisir = (sommier: SommierDuBon) => {
    poserChoisi(sommier.id);
    poserErreur(null);
  };
  const continuer = (evenement: FormEvent) => {
    evenement.preventDefault();
    if (!ligne) return poserErreur(SANS_CHOIX);
    void enregistrer(async () => {
      try {
        await completerBon(id, { sommier_id: ligne.id });
      } catch (echec) {
        return poserErreur(messageDeLEchec(echec, ECHEC));
      }
      naviguer(M.bonImprimer(id));
    });
  };

  return (
    <form className="etape-bon" onSubmit={continuer} noValidate>
      <EnTeteBon etape={2} numero={bon.numero === null ? null : numeroComplet} bonId={id} phrase={PHRASE(numeroDeCommande([commande.numero])[0]!, vue.resume)} />
      <div className="etape-corps">
        <section className="card" aria-labelledby="quel-sommier">
          <div className="sh">
            <div>
              <h2 id="quel-sommier">{QUEL_SOMMIER}</h2>
              <p>{UN_SEUL}</p>
            </div>
          </div>
          {choix.vue.vide ? <Note ton="al" icone="alerte">{choix.vue.vide}</Note> : <TableDesSommiers choix={choix} choisi={choisi} choisir={choisir} />}
          <p className="help etape-sous-tableau">{choix.vue.explication}</p>
        </section>
        <aside className="card etape-panneau" aria-labelledby="sommier-du-bon">
          <h2 id="sommier-du-bon">{PANNEAU}</h2>
          <dl className="etape-valeurs">
            <dt>{QUANTITE}</dt>
            <dd>{vue.quantite}</dd>
            <dt>
              {SOMMIER_CHOISI}
              {ligne && <small>{ligne.arrivee}</small>}
            </dt>
            <dd className={ligne ? 'mono' : 'etape-a-choisir'}>{ligne ? ligne.code : A_CHOISIR}</dd>
            {ligne && (
              <>
                <dt>{SOLDE_AVANT}</dt>
                <dd>{ligne.soldeAvant}</dd>
                <dt>{SOLDE_APRES}</dt>
                <dd>
                  <strong>{ligne.soldeApres}</strong> <Pastille ton="ok" icone="coche">{COUVERT}</Pastille>
                </dd>
              </>
            )}
          </dl>
          <Note>
            {UN_PAR_SOMMIER}
            {choix.commandeEnPlusieursBons ? (
              <>
                {VOYEZ}
                <Link to={M.commande(choix.commandeEnPlusieursBons.id)}>{numeroDeCommande([choix.commandeEnPlusieursBons.numero])[0]}</Link>.
              </>
            ) : (
              '.'
            )}
          </Note>
        </aside>
      </div>
      <div className="barre-saisie">
        <Link className="btn" to={M.bonCompleter(id)}>
          <Icone nom="chevron-gauche" />
          {RETOUR}
        </Link>
        {erreur ? (
          <span className="help er" role="alert">
            {erreur}
          </span>
        ) : (
          ligne && <span className="help">{CHOISI(ligne.code)}</span>
        )}
        <button type="submit" className={ligne ? 'btn p' : 'btn p off'} disabled={enCours}>
          {emetteur ? CONTINUER_EMETTEUR : CONTINUER_AILLEURS}
          <Icone nom="chevron-droite" />
        </button>
      </div>
    </form>
  );
}

interface ProprietesTable {
  choix: ChoixDuSommier;
  choisi: string | null;
  choisir(sommier: SommierDuBon): void;
}

function TableDesSommiers({ choix, choisi, choisir }: ProprietesTable) {
  return (
    <div className="etape-tableau">
      <table>
        <thead>
          <tr>
            <th aria-hidden="true" />
            <th>{COLONNE_SOMMIER(choix.du)}</th>
            <th>{RECEPTION}</th>
            <th className="r">{SOLDE}</th>
            <th className="r">{APRES}</th>
          </tr>
        </thead>
        {choix.vue.groupes.map((groupe) => (
          <tbody key={groupe.reception_id}>
            <tr>
              <td className="grp" colSpan={5}>
                {groupe.titre}
              </td>
            </tr>
            {groupe.sommiers.map((sommier) => {
              const sel = sommier.id === choisi;
              return (
                <tr key={sommier.id} className={sel ? 'ligne-choix sel' : 'ligne-choix'} onClick={() => choisir(sommier)}>
                  <td>
                    <input type="radio" name="sommier" aria-label={CHOISIR(sommier.code)} checked={sel} onChange={() => choisir(sommier)} />
                  </td>
                  <td>
                    <span className="mono">{sommier.code}</span>
                    {sommier.enEcart && (
                      <>
                        {' '}
                        <Pastille ton="er" icone="alerte">
                          {ECART}
                        </Pastille>
                      </>
                    )}
                    {sommier.remarque && <div className="help">{sommier.remarque}</div>}
                  </td>
                  <td>{sommier.reception}</td>
                  <td className="r">{sommier.soldeAvant}</td>
                  <td className={sel ? 'r etape-apres-choisi' : 'r etape-apres'}>{sommier.soldeApres}</td>
                </tr>
              );
            })}
          </tbody>
        ))}
      </table>
    </div>
  );
}
