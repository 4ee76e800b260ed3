// "À envoyer et refusés": what this device entered and the server has not yet received, and what the
// server refused, inside the module's shell; the phone has its own layout. While it is open, the offline
// banner says that the entries leave by themselves, without its link to this very screen.
import { appareil } from '../appareil';
import { useBandeauSansReseau } from '../coques';
import { EnvoisDuPoste } from './EnvoisDuPoste';
import { EnvoisDuTelephone } from './EnvoisDuTelephone';
import { useEnvoisDeLEcran } from './lectures';
import { BANDEAU_SANS_RESEAU } from './textes';
import './envois.css';

export function Envois() {
  useBandeauSansReseau(BANDEAU_SANS_RESEAU, false);
  const envois = useEnvoisDeLEcran();
  return appareil().genre === 'telephone' ? <EnvoisDuTelephone envois={envois} /> : <EnvoisDuPoste envois={envois} />;
}
